#pragma once
// The save as a file the player keeps: every entry of the store in one versioned JSON text, and the check
// that a file is one this game can take whole before anything of the store is replaced.
//
//   {"game": "Tritile", "version": 1, "exported": "2026-12-24",
//    "entries": {"DataInGame": {...}, "Level_1": {...}, "24-12-2026": {...}, "Statistics": {...},
//                "DataInGame.unreadable.20261224-101500": "the text as it was found"}}
//
// Records are written as JSON objects, so the file reads and edits as a save; a text kept aside because it
// could not be read is written as a string.
#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/RecordCheck.h"
#include "runtime/platform/KeyValueStore.h"
#include "runtime/platform/Result.h"

namespace tritile {

struct SaveLimits {
    RecordLimits record;             // what the player record may index
    std::optional<int> dailyLevels;  // the daily catalogue; a day's level indexes it
};

struct SaveFile {
    static constexpr const char* kGame = "Tritile";
    static constexpr int kVersion = 1;
    // A file larger than this is no save of ours, and is not read into memory.
    static constexpr std::size_t kMaxBytes = 16u << 20;
    // Where the window was left belongs to this computer's screens, not to the player's progress: an export
    // leaves it out and an import keeps the one already here.
    static constexpr const char* kWindowPlacementKey = "WindowPlacement";

    // The level number of a stats key "Level_N", N a decimal from 1 without leading zeros.
    static std::optional<int> LevelNumber(const std::string& key);
    // "tritile-save-2026-12-24.json".
    static std::string FileName(std::chrono::year_month_day date);
    // The file's text for the store's `entries`, dated `date`; refused, with the reason, when an entry is one
    // the game could not read back (so every file written imports).
    static Result<std::string> Write(const std::map<std::string, std::string>& entries,
                                     std::chrono::year_month_day date, const SaveLimits& limits);
    // The entries a file's text holds, each as the store keeps it, or the first reason it is refused: not
    // JSON, another game's or a newer version's file, a member unknown, missing or of the wrong type, a
    // value out of range, a key that is no key of the save.
    static Result<KeyValueStore::Entries> Read(std::string_view text, const SaveLimits& limits);

    // Writes the store's whole content to the file `path` (to a file beside it first, renamed over it once
    // complete, so no half-written save is left); "" when done, else the reason.
    static std::string Export(const KeyValueStore& store, const std::filesystem::path& path,
                              std::chrono::year_month_day date, const SaveLimits& limits);
    // The entries of the file at `path`, checked as Read checks a text, or why it is refused.
    static Result<KeyValueStore::Entries> Check(const std::filesystem::path& path, const SaveLimits& limits);
    // Reads and checks the file at `path`, and only when all of it is good makes it the store's whole
    // content, in one transaction; "" when done, else the reason, the store unchanged.
    static std::string Import(KeyValueStore& store, const std::filesystem::path& path,
                              const SaveLimits& limits);
};

}  // namespace tritile
