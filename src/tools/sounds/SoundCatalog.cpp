/*
 * A fixed table ties each sound's name to a function that synthesises it. All hands out the whole
 * table and Find searches it; neither renders anything, so a sound costs time only when its
 * entry's `render` is called, and each call renders it anew. The table has static storage, so the
 * span and the pointers given out stay valid.
 */
#include "tools/sounds/SoundCatalog.h"

#include <array>

#include "tools/sounds/InterfaceSounds.h"
#include "tools/sounds/JingleSounds.h"
#include "tools/sounds/MusicLoop.h"
#include "tools/sounds/RewardSounds.h"

namespace tritile {

namespace {

// Sounds that need an argument are wrapped in lambdas without captures, since only those convert
// to the plain function pointer in Entry. The size must follow the list: too small doesn't
// compile, too large leaves entries with an empty name and a null `render`.
constexpr std::array<SoundCatalog::Entry, 19> kEntries = {{
    {"Button", InterfaceSounds::Button},
    {"tile_touch", InterfaceSounds::TileTouch},
    {"tile_completed", [] { return InterfaceSounds::TileCompleted(0); }},
    {"tile_completed_1", [] { return InterfaceSounds::TileCompleted(1); }},
    {"tile_completed_2", [] { return InterfaceSounds::TileCompleted(2); }},
    {"tile_completed_3", [] { return InterfaceSounds::TileCompleted(3); }},
    {"tile_completed_4", [] { return InterfaceSounds::TileCompleted(4); }},
    {"tile_completed_5", [] { return InterfaceSounds::TileCompleted(5); }},
    {"tray_warning", InterfaceSounds::TrayWarning},
    {"secondchance", JingleSounds::SecondChance},
    {"startplay", JingleSounds::StartPlay},
    {"win", JingleSounds::Win},
    {"gameover", JingleSounds::GameOver},
    {"gold_earn", InterfaceSounds::GoldEarn},
    {"star_1", [] { return RewardSounds::Star(1); }},
    {"star_2", [] { return RewardSounds::Star(2); }},
    {"star_3", [] { return RewardSounds::Star(3); }},
    {"giftopen", RewardSounds::GiftOpen},
    {"music", MusicLoop::Render},
}};

}  // namespace

std::span<const SoundCatalog::Entry> SoundCatalog::All() {
    return kEntries;
}

const SoundCatalog::Entry* SoundCatalog::Find(std::string_view name) {
    // The comparison is exact, case included: "Button" is found, "button" is not.
    for (const Entry& e : kEntries)
        if (e.name == name) return &e;
    return nullptr;
}

}  // namespace tritile
