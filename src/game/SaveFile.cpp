/*
 * Turns the store's entries into one JSON file and back, refusing a file as a whole if one entry
 * is wrong. Export goes through Write and then a temporary file; Import goes through Check and
 * Read and then replaces the store's content in one call. Both directions pass their entries to
 * CheckEntry, which picks the check by the form of the key. Failures travel as text for the
 * player, and in the functions that return a plain string an empty one means success. Limits that
 * are not set are not checked.
 */
#include "game/SaveFile.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "game/CalendarItemData.h"
#include "game/DataInGame.h"
#include "game/GameManager.h"
#include "game/LevelStats.h"
#include "game/PlayStatistics.h"
#include "runtime/platform/Json.h"

namespace tritile {

namespace {

constexpr std::string_view kLevelPrefix = "Level_";
constexpr std::string_view kUnreadable = ".unreadable.";

// Cuts at 60 characters, as keys and names come from the file and could make a message endlessly
// long.
std::string Quoted(std::string_view text) {
    return "\"" + std::string(text.substr(0, 60)) + (text.size() > 60 ? "..." : "") + "\"";
}

// The member names a record writes, in its order.
template <class T>
std::vector<std::string> MembersOf() {
    // Writing a default T yields the names, so a member added to a record is expected here without
    // a second list to maintain.
    std::vector<std::string> names;
    const Json written = json_detail::Write<Json>(T{});
    for (const auto& [name, value] : written.items()) names.push_back(name);
    return names;
}

// Reads `value` as a T holding every member T writes and no other; the reason when it does not.
template <class T>
std::optional<T> ReadExactly(const Json& value, const std::string& key, std::string& why) {
    if (!value.is_object()) {
        why = key + " is not a JSON object";
        return std::nullopt;
    }
    // Names are compared both ways before the conversion. A member T does not know would vanish
    // when the record is written back as text, so it is refused by name instead.
    const std::vector<std::string> members = MembersOf<T>();
    for (const auto& [name, member] : value.items())
        if (std::find(members.begin(), members.end(), name) == members.end()) {
            why = key + " has an unknown member " + Quoted(name);
            return std::nullopt;
        }
    for (const std::string& name : members)
        if (!value.contains(name)) {
            why = key + " lacks the member " + Quoted(name);
            return std::nullopt;
        }
    auto read = FromJson<T>(value);
    if (!read) why = key + " has a member of the wrong type";
    return read;
}

std::string OutOfRange(const std::string& key, const std::string& member, long long value) {
    return key + ": " + member + " " + std::to_string(value) + " is out of range";
}

}  // namespace

// Level_12 gives 12. A bare prefix, Level_012 and Level_12x give nothing.
std::optional<int> SaveFile::LevelNumber(const std::string& key) {
    if (!key.starts_with(kLevelPrefix)) return std::nullopt;
    const std::string_view digits = std::string_view(key).substr(kLevelPrefix.size());
    int number = 0;
    // Refusing a leading zero keeps Level_07 from naming the same level as Level_7.
    if (digits.empty() || digits.front() == '0') return std::nullopt;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // A number too large for int shows in ec, trailing characters in end.
    if (ec != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return number;
}

namespace {

std::string CheckRecord(const Json& value, const SaveLimits& limits, std::string& text) {
    const std::string key = GameManager::kDataInGameKey;
    std::string why;
    auto record = ReadExactly<DataInGame>(value, key, why);
    if (!record) return why;
    // The corrections are made on a copy, only to learn whether there would be any. Here a value
    // out of range refuses the save and is not quietly clamped.
    DataInGame fitted = *record;
    // Only the first change is reported, without its new value: "gold -5 -> 0" is cut to "gold -5"
    // before the rest of the message is added.
    if (const auto changed = BringIntoRange(fitted, limits.record); !changed.empty())
        return key + ": " + changed.front().substr(0, changed.front().find(" ->")) + " is out of range";
    // Load runs on a copy, so that the list it leaves can be compared with the one the record came
    // with. An empty levelIndexDailyData has nothing to compare and passes.
    if (!record->levelIndexDailyData.empty()) {
        DataInGame rebuilt = *record;
        if (!rebuilt.Load() || rebuilt.levelIndexDaily != record->levelIndexDaily)
            return key + ": levelIndexDailyData does not hold the list levelIndexDaily holds";
    }
    for (const int index : record->levelIndexDaily)
        if (index < 0 || (limits.dailyLevels && index >= *limits.dailyLevels))
            return OutOfRange(key, "levelIndexDaily", index);
    // The store gets the text made from the typed record, not the file's own text, so spacing or
    // member order in an edited file does not reach it.
    text = ToJsonText(*record);
    return {};
}

std::string CheckLevel(const std::string& key, int number, const Json& value, const SaveLimits& limits,
                       std::string& text) {
    // Level names count from 1, so with 50 levels Level_50 passes and Level_51 does not. The daily
    // indexes count from 0 and are therefore compared with >=.
    if (limits.record.levels && number > *limits.record.levels)
        return key + " names a level the game does not have (it has " +
               std::to_string(*limits.record.levels) + ")";
    std::string why;
    auto stats = ReadExactly<LevelStats>(value, key, why);
    if (!stats) return why;
    if (stats->star < 0 || stats->star > 3) return OutOfRange(key, "star", stats->star);
    if (stats->bestTime < 0) return OutOfRange(key, "bestTime", stats->bestTime);
    text = ToJsonText(*stats);
    return {};
}

std::string CheckDay(const std::string& key, const Json& value, const SaveLimits& limits, std::string& text) {
    std::string why;
    auto day = ReadExactly<CalendarItemData>(value, key, why);
    if (!day) return why;
    // Here -1 is accepted as well, unlike in the record's levelIndexDaily, where the lowest value
    // is 0.
    if (day->levelIndex < -1 || (limits.dailyLevels && day->levelIndex >= *limits.dailyLevels))
        return OutOfRange(key, "levelIndex", day->levelIndex);
    text = ToJsonText(*day);
    return {};
}

std::string CheckStatistics(const Json& value, std::string& text) {
    const std::string key = PlayStatistics::kKey;
    std::string why;
    auto stats = ReadExactly<PlayStatistics>(value, key, why);
    if (!stats) return why;
    const std::pair<const char*, int> counts[] = {{"boostersUndo", stats->boostersUndo},
                                                  {"boostersHint", stats->boostersHint},
                                                  {"boostersShuffle", stats->boostersShuffle},
                                                  {"daysPlayed", stats->daysPlayed},
                                                  {"daysRun", stats->daysRun},
                                                  {"longestDaysRun", stats->longestDaysRun}};
    for (const auto& [name, count] : counts)
        if (count < 0) return OutOfRange(key, name, count);
    if (!stats->lastDayPlayed.empty() && !ReadDayKey(stats->lastDayPlayed))
        return key + ": lastDayPlayed " + Quoted(stats->lastDayPlayed) + " is no date";
    // The current run cannot exceed the longest, nor the longest the days played, and the last day
    // is empty exactly when no day was played. A run of 4 with a longest of 3 is refused. CountDay
    // changes these members together and must keep to the same rules.
    if (stats->daysRun > stats->longestDaysRun || stats->longestDaysRun > stats->daysPlayed ||
        stats->lastDayPlayed.empty() != (stats->daysPlayed == 0))
        return key + ": the days played, their runs and the last day do not agree";
    text = ToJsonText(*stats);
    return {};
}

// Checks one entry of a file and gives the text the store keeps for it.
std::string CheckEntry(const std::string& key, const Json& value, const SaveLimits& limits,
                       std::string& text) {
    // Tested before the other forms, because such an entry holds plain text that need not follow
    // any record's layout.
    if (const auto aside = key.find(kUnreadable); aside != std::string::npos) {
        // The part before the marker must be the player record's key or a day key;
        // Level_7.unreadable.1 is refused as unknown.
        const std::string owner = key.substr(0, aside);
        if (owner != GameManager::kDataInGameKey && !ReadDayKey(owner))
            return "the file holds an unknown entry " + Quoted(key);
        if (!value.is_string()) return key + " is not a string";
        text = value.get<std::string>();
        return {};
    }
    // The two fixed keys are compared first, then the patterns for levels and days. A key that
    // fits none is an error, so a new kind of store entry needs a branch here before a save
    // holding it can be exported or imported.
    if (key == GameManager::kDataInGameKey) return CheckRecord(value, limits, text);
    if (key == PlayStatistics::kKey) return CheckStatistics(value, text);
    if (const auto number = SaveFile::LevelNumber(key)) return CheckLevel(key, *number, value, limits, text);
    if (ReadDayKey(key)) return CheckDay(key, value, limits, text);
    return "the file holds an unknown entry " + Quoted(key);
}

}  // namespace

std::string SaveFile::FileName(std::chrono::year_month_day date) {
    char name[48];
    std::snprintf(name, sizeof name, "tritile-save-%04d-%02u-%02u.json", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return name;
}

Result<std::string> SaveFile::Write(const std::map<std::string, std::string>& entries,
                                    std::chrono::year_month_day date, const SaveLimits& limits) {
    using Written = Result<std::string>;
    // Read refuses a file without this entry, so none is written.
    if (!entries.contains(GameManager::kDataInGameKey))
        return Written::Fail("the save holds no player record yet");
    Json file = Json::object();
    file["game"] = kGame;
    file["version"] = kVersion;
    const std::string name = FileName(date);
    // Cuts the date out of the file name: "tritile-save-" is 13 characters long and a date with a
    // four-digit year takes 10. A different prefix in FileName needs a different offset here.
    file["exported"] = name.substr(13, 10);
    Json& out = file["entries"] = Json::object();
    for (const auto& [key, text] : entries) {
        // The window placement stays out of the file; Import carries over the one already in the
        // store.
        if (key == kWindowPlacementKey) continue;
        Json value;
        // Text set aside as unreadable may not parse, so it travels as a JSON string, the form
        // CheckEntry expects for it.
        if (key.find(kUnreadable) != std::string::npos) {
            value = text;
        } else {
            // With exceptions switched off, a parse error comes back as a discarded value.
            value = Json::parse(text, nullptr, false);
            if (value.is_discarded()) return Written::Fail("the save's " + Quoted(key) + " is not readable");
        }
        // Only the verdict matters here. The file gets the parsed value, and the normalised text
        // is dropped.
        std::string stored;
        if (std::string why = CheckEntry(key, value, limits, stored); !why.empty())
            return Written::Fail("the save cannot be exported: " + why);
        out[key] = std::move(value);
    }
    // Bytes that are not valid UTF-8 become the replacement character; the default handler would
    // throw.
    return Written::Ok(file.dump(2, ' ', false, Json::error_handler_t::replace) + "\n");
}

Result<KeyValueStore::Entries> SaveFile::Read(std::string_view text, const SaveLimits& limits) {
    using Read = Result<KeyValueStore::Entries>;
    if (text.size() > kMaxBytes) return Read::Fail("the file is too large to be a save");
    Json file;
    try {
        file = Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& e) {
        return Read::Fail("the file is not JSON (at byte " + std::to_string(e.byte) + ")");
    } catch (const Json::exception&) {
        // A number too large for any value (8e884) is reported apart from the syntax errors.
        return Read::Fail("the file holds a number out of range");
    }
    if (!file.is_object() || !file.contains("game") || file["game"] != kGame)
        return Read::Fail("the file is not a Tritile save");
    // On a non-const object, [] adds a missing member as null, so a file without a version fails
    // the number test below.
    const Json& version = file["version"];
    if (!version.is_number_integer() && !version.is_number_unsigned())
        return Read::Fail("the file has no version number");
    // The version is judged before the member names, so a newer file with extra members is
    // reported as newer and not as having an unknown member.
    if (version.get<std::int64_t>() > kVersion)
        return Read::Fail("the file comes from a newer Tritile (save version " + version.dump() +
                          "; this one reads " + std::to_string(kVersion) + ")");
    if (version.get<std::int64_t>() < 1)
        return Read::Fail("the file has an unknown version " + version.dump());
    for (const auto& [name, member] : file.items())
        if (name != "game" && name != "version" && name != "exported" && name != "entries")
            return Read::Fail("the file has an unknown member " + Quoted(name));
    if (!file.contains("exported") || !file["exported"].is_string())
        return Read::Fail("the file has no export date");
    if (!file.contains("entries") || !file["entries"].is_object())
        return Read::Fail("the file has no entries");
    const Json& entries = file["entries"];
    if (!entries.contains(GameManager::kDataInGameKey)) return Read::Fail("the file holds no player record");
    KeyValueStore::Entries read;
    // The first bad entry fails the whole file; the caller gets the complete list or none of it.
    for (const auto& [key, value] : entries.items()) {
        std::string stored;
        if (std::string why = CheckEntry(key, value, limits, stored); !why.empty()) return Read::Fail(why);
        read.emplace_back(key, std::move(stored));
    }
    return Read::Ok(std::move(read));
}

std::string SaveFile::Export(const KeyValueStore& store, const std::filesystem::path& path,
                             std::chrono::year_month_day date, const SaveLimits& limits) {
    // The text is complete and checked before a file is opened, so a save that cannot be exported
    // leaves an existing file at the path alone.
    const auto text = Write(store.AllEntries(), date, limits);
    if (!text) return text.error;
    // Written beside the target and renamed afterwards, so an interrupted write does not leave
    // half a save under the final name. Staying in the same directory avoids a rename across file
    // systems.
    std::filesystem::path partial = path;
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << text.value;
        // Closing flushes the buffer, so a full disk shows in the stream's state before the test;
        // without it the error could surface only in the destructor, unseen. It also ends the use
        // of the file before the rename.
        out.close();
        if (!out) {
            std::error_code ec;
            std::filesystem::remove(partial, ec);
            return "cannot write " + path.string();
        }
    }
    std::error_code ec;
    std::filesystem::rename(partial, path, ec);
    if (ec) {
        std::filesystem::remove(partial, ec);
        return "cannot write " + path.string() + ": " + ec.message();
    }
    return {};
}

Result<KeyValueStore::Entries> SaveFile::Check(const std::filesystem::path& path, const SaveLimits& limits) {
    using Checked = Result<KeyValueStore::Entries>;
    std::error_code ec;
    // The overload with an error code does not throw; a missing file and a directory both give
    // false.
    if (!std::filesystem::is_regular_file(path, ec))
        return Checked::Fail("there is no file " + path.string());
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) return Checked::Fail("cannot read " + path.string() + ": " + ec.message());
    // Looks at the size before reading, so an oversized file is not loaded into memory. Read
    // repeats the test because it can also be given text directly.
    if (size > kMaxBytes) return Checked::Fail("the file is too large to be a save");
    std::ifstream in(path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return Checked::Fail("cannot read " + path.string());
    return Read(text, limits);
}

std::string SaveFile::Import(KeyValueStore& store, const std::filesystem::path& path,
                             const SaveLimits& limits) {
    auto entries = Check(path, limits);
    if (!entries) return entries.error;
    // ReplaceAll is given the complete new content, and the file brings no window placement, so
    // the store's own is added or it would be lost.
    if (store.Has(kWindowPlacementKey))
        entries.value.emplace_back(kWindowPlacementKey, store.Get(kWindowPlacementKey));
    if (!store.ReplaceAll(entries.value)) return "the save could not be written; nothing was changed";
    return {};
}

}  // namespace tritile
