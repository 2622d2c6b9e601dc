#include "tools/sounds/SoundCatalog.h"

#include <array>

#include "tools/sounds/InterfaceSounds.h"
#include "tools/sounds/JingleSounds.h"
#include "tools/sounds/MusicLoop.h"
#include "tools/sounds/RewardSounds.h"

namespace tritile {

namespace {

constexpr std::array<SoundCatalog::Entry, 13> kEntries = {{
    {"Button", InterfaceSounds::Button},
    {"tile_touch", InterfaceSounds::TileTouch},
    {"tile_completed", InterfaceSounds::TileCompleted},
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
    for (const Entry& e : kEntries)
        if (e.name == name) return &e;
    return nullptr;
}

}  // namespace tritile
