/*
 * Keeps the interface's phrases as plain string members and reaches them through two compile-time
 * tables of member pointers. kLanguageMembers pairs each member with its JSON name and drives
 * to_json and from_json; kKeyedMembers is indexed by LanguageType and drives Find. A table starts
 * out in English, from_json lays the packed texts over it, and Find then hands out pointers into
 * it. The two tables differ in order and length: 94 named members against 64 key slots, one of
 * them null. A new phrase needs a member and a kLanguageMembers entry, and a key slot too if a
 * label is to find it by key.
 */
#pragma once
// One language's table: a text for every phrase the interface shows. A new table holds the English texts, so
// the defaults are the built-in English table and a packed table missing a member reads as English for it.
// The member names are the names in the packed language text; never rename one.
#include <array>
#include <string>

#include "localization/LanguageType.h"
#include "runtime/platform/Json.h"

namespace tritile {

// Must hold nothing but std::string members: the size check below kLanguageMembers divides the
// struct into strings, and LanguageMember can only point at a string. Members without a slot in
// kKeyedMembers, such as the months, are out of Find's reach and have to be read by name.
struct LanguageData {
    std::string play = "PLAY";
    std::string calendar = "CALENDAR";
    std::string freeWatchVideo = "FREE";
    std::string titleLevel = "Levels";
    std::string settingTitle = "SETTINGS";
    std::string review = "REVIEW";
    // The underscore is there because continue is a C++ keyword; it is part of the JSON name as
    // well, so the packed text says "continue_".
    std::string continue_ = "CONTINUE";
    std::string x2Reward = "X2 REWARD";
    std::string congratulation = "congratulation!";
    std::string claim = "CLAIM";
    std::string watch = "WATCH";
    std::string freeGoldTitle = "FREE GOLD";
    std::string rate = "RATE";
    std::string rateUsTitle = "Rate Us!";
    // Two members stand where the keys have the single freeGoldInfor, whose slot is null. Code
    // that shows this phrase has to choose between _1 and _2 itself; in English both read the
    // same.
    std::string freeGoldInfor_1 = "Watch a short video and get free golds!";
    std::string freeGoldInfor_2 = "Watch a short video and get free golds!";
    std::string level = "Level";
    std::string complete = "COMPLETED!";
    // The weekdays run Monday first and fill the consecutive key slots 17 (monday) to 23 (sunday),
    // so their order there must stay in step with LanguageType.
    std::string monday = "Mon";
    std::string tuesday = "Tue";
    std::string wednesday = "Wed";
    std::string thursday = "Thu";
    std::string friday = "Fri";
    std::string saturday = "Sat";
    std::string sunday = "Sun";
    // Unlike the weekdays, the months have no key slots, and their names begin with a capital.
    // JSON names are matched by case, so "january" in a packed text would not fill this member.
    std::string January = "January";
    std::string February = "February";
    std::string March = "March";
    std::string April = "April";
    std::string May = "May";
    std::string June = "June";
    std::string July = "July";
    std::string August = "August";
    std::string September = "September";
    std::string October = "October";
    std::string November = "November";
    std::string December = "December";
    std::string language = "Language";
    std::string times = "Times";
    std::string earn = "Earn";
    std::string win = "Win";
    std::string games = "Games";
    std::string music = "Music";
    std::string sound = "Sound";
    std::string hint = "Hint";
    // The name does not match the English text, but it is the JSON name and has a key slot, so it
    // stays as it is; hint, just above, has no slot.
    std::string welldone = "Magic Wand";
    std::string on = "On";
    std::string off = "Off";
    std::string replay = "Replay";
    std::string home = "Home";
    std::string challenge = "Challenge";
    std::string ranking = "Ranking";
    std::string score = "Score";
    std::string bestScore = "Best Score";
    std::string outOfMove = "Out Of Move";
    std::string playOn = "Play On";
    std::string gameOver = "Game Over";
    std::string dailyChallenge = "Daily Challenge";
    std::string levelList = "Level List";
    std::string goal = "Goal";
    std::string reward = "Reward";
    std::string themes = "Themes";
    std::string equip = "Equip";
    std::string equipped = "Equipped";
    std::string day = "Day";
    std::string secondChanceInfor = "Watch the video to second chance";
    std::string dailyBonus = "Daily Bonus";
    std::string rateInfor = "If you enjoy playing.Please rate us 5 Stars to encourage us.Thank you!";
    std::string nothanks = "No,Thanks!";
    // The notices, shown for a moment over whatever screen is up.
    std::string saveFailedNotice = "Could not save \xe2\x80\x94 will retry";
    // None of the notices, from saveFailedNotice to boosterShuffleInfor, has a key slot: Find
    // cannot return them, and the code that raises one reads the member directly.
    std::string levelRefusedNotice = "This level could not be opened";
    std::string boosterUndoInfor = "Undo: the last tile in the tray goes back to the board";
    std::string boosterHintInfor = "Hint: picks the tiles of a match for you";
    std::string boosterShuffleInfor = "Shuffle: the tiles on the board get new faces";
    // Back to a phrase with a key: slot 49, right after nothanks, although the keyless notices are
    // declared between the two.
    std::string highContrast = "High contrast";
    // The statistics page and the save as a file, set by code as each page opens.
    std::string statistics = "Statistics";
    // The eight stat labels take slots 51 to 58 in the order they are declared here, following
    // statistics at 50.
    std::string statLevelsWon = "Levels won";
    std::string statStars = "Stars";
    std::string statFastestWin = "Fastest win";
    std::string statBestTimes = "Best times together";
    std::string statDailyWon = "Daily challenges won";
    std::string statBoostersUsed = "Boosters used";
    std::string statDaysPlayed = "Days played";
    std::string statLongestRun = "Most days in a row";
    std::string exportSave = "Export save";
    std::string importSave = "Import save";
    // The text breaks off before the place, which a table cannot know. This phrase, importConfirm,
    // saveImported, saveRefused and noSaveFile have no key slots, while the page's button texts
    // around them do.
    std::string saveExported = "Your save was written to";
    std::string importConfirm = "Replace all your progress with this save? What you have now will be lost.";
    std::string saveImported = "The save was imported.";
    std::string saveRefused = "This save cannot be used";
    // A translation has to leave "tritile-save" as it is: SaveFolder::NewestSaveFile accepts only
    // names that begin with "tritile-save-" and end in ".json", so a translated file name would
    // send the player after a file the import never finds.
    std::string noSaveFile = "No save file was found. Put a tritile-save file in";
    std::string replaceSave = "Replace";
    std::string cancel = "Cancel";
    std::string okay = "OK";

    // The text a label with `key` shows; null for freeGoldInfor and for a value that is no key.
    const std::string* Find(LanguageType key) const;

    // Compares the texts member by member, so a table read from an empty JSON object equals a
    // freshly built one.
    bool operator==(const LanguageData&) const = default;
};

// Every member with its name, in declaration order: the record has more members than the JSON record macro
// takes, and tests walk the whole table through it.
struct LanguageMember {
    // The JSON name, a string literal, so the pointer stays valid for the whole run.
    const char* name;
    // Says which member, not which table: it gives a string only once applied to a table, as in
    // table.*text, so one list serves every language.
    std::string LanguageData::*text;
};

// The array takes its length from the list, which is what the assertion after it measures. The
// compiler checks that each pointer names a real member, but not that the quoted name beside it is
// the same word, so keep the two equal when adding a line; the quoted one is what the packed text
// is searched for.
inline constexpr std::array kLanguageMembers = {
    LanguageMember{"play", &LanguageData::play},
    LanguageMember{"calendar", &LanguageData::calendar},
    LanguageMember{"freeWatchVideo", &LanguageData::freeWatchVideo},
    LanguageMember{"titleLevel", &LanguageData::titleLevel},
    LanguageMember{"settingTitle", &LanguageData::settingTitle},
    LanguageMember{"review", &LanguageData::review},
    LanguageMember{"continue_", &LanguageData::continue_},
    LanguageMember{"x2Reward", &LanguageData::x2Reward},
    LanguageMember{"congratulation", &LanguageData::congratulation},
    LanguageMember{"claim", &LanguageData::claim},
    LanguageMember{"watch", &LanguageData::watch},
    LanguageMember{"freeGoldTitle", &LanguageData::freeGoldTitle},
    LanguageMember{"rate", &LanguageData::rate},
    LanguageMember{"rateUsTitle", &LanguageData::rateUsTitle},
    LanguageMember{"freeGoldInfor_1", &LanguageData::freeGoldInfor_1},
    LanguageMember{"freeGoldInfor_2", &LanguageData::freeGoldInfor_2},
    LanguageMember{"level", &LanguageData::level},
    LanguageMember{"complete", &LanguageData::complete},
    LanguageMember{"monday", &LanguageData::monday},
    LanguageMember{"tuesday", &LanguageData::tuesday},
    LanguageMember{"wednesday", &LanguageData::wednesday},
    LanguageMember{"thursday", &LanguageData::thursday},
    LanguageMember{"friday", &LanguageData::friday},
    LanguageMember{"saturday", &LanguageData::saturday},
    LanguageMember{"sunday", &LanguageData::sunday},
    LanguageMember{"January", &LanguageData::January},
    LanguageMember{"February", &LanguageData::February},
    LanguageMember{"March", &LanguageData::March},
    LanguageMember{"April", &LanguageData::April},
    LanguageMember{"May", &LanguageData::May},
    LanguageMember{"June", &LanguageData::June},
    LanguageMember{"July", &LanguageData::July},
    LanguageMember{"August", &LanguageData::August},
    LanguageMember{"September", &LanguageData::September},
    LanguageMember{"October", &LanguageData::October},
    LanguageMember{"November", &LanguageData::November},
    LanguageMember{"December", &LanguageData::December},
    LanguageMember{"language", &LanguageData::language},
    LanguageMember{"times", &LanguageData::times},
    LanguageMember{"earn", &LanguageData::earn},
    LanguageMember{"win", &LanguageData::win},
    LanguageMember{"games", &LanguageData::games},
    LanguageMember{"music", &LanguageData::music},
    LanguageMember{"sound", &LanguageData::sound},
    LanguageMember{"hint", &LanguageData::hint},
    LanguageMember{"welldone", &LanguageData::welldone},
    LanguageMember{"on", &LanguageData::on},
    LanguageMember{"off", &LanguageData::off},
    LanguageMember{"replay", &LanguageData::replay},
    LanguageMember{"home", &LanguageData::home},
    LanguageMember{"challenge", &LanguageData::challenge},
    LanguageMember{"ranking", &LanguageData::ranking},
    LanguageMember{"score", &LanguageData::score},
    LanguageMember{"bestScore", &LanguageData::bestScore},
    LanguageMember{"outOfMove", &LanguageData::outOfMove},
    LanguageMember{"playOn", &LanguageData::playOn},
    LanguageMember{"gameOver", &LanguageData::gameOver},
    LanguageMember{"dailyChallenge", &LanguageData::dailyChallenge},
    LanguageMember{"levelList", &LanguageData::levelList},
    LanguageMember{"goal", &LanguageData::goal},
    LanguageMember{"reward", &LanguageData::reward},
    LanguageMember{"themes", &LanguageData::themes},
    LanguageMember{"equip", &LanguageData::equip},
    LanguageMember{"equipped", &LanguageData::equipped},
    LanguageMember{"day", &LanguageData::day},
    LanguageMember{"secondChanceInfor", &LanguageData::secondChanceInfor},
    LanguageMember{"dailyBonus", &LanguageData::dailyBonus},
    LanguageMember{"rateInfor", &LanguageData::rateInfor},
    LanguageMember{"nothanks", &LanguageData::nothanks},
    LanguageMember{"saveFailedNotice", &LanguageData::saveFailedNotice},
    LanguageMember{"levelRefusedNotice", &LanguageData::levelRefusedNotice},
    LanguageMember{"boosterUndoInfor", &LanguageData::boosterUndoInfor},
    LanguageMember{"boosterHintInfor", &LanguageData::boosterHintInfor},
    LanguageMember{"boosterShuffleInfor", &LanguageData::boosterShuffleInfor},
    LanguageMember{"highContrast", &LanguageData::highContrast},
    LanguageMember{"statistics", &LanguageData::statistics},
    LanguageMember{"statLevelsWon", &LanguageData::statLevelsWon},
    LanguageMember{"statStars", &LanguageData::statStars},
    LanguageMember{"statFastestWin", &LanguageData::statFastestWin},
    LanguageMember{"statBestTimes", &LanguageData::statBestTimes},
    LanguageMember{"statDailyWon", &LanguageData::statDailyWon},
    LanguageMember{"statBoostersUsed", &LanguageData::statBoostersUsed},
    LanguageMember{"statDaysPlayed", &LanguageData::statDaysPlayed},
    LanguageMember{"statLongestRun", &LanguageData::statLongestRun},
    LanguageMember{"exportSave", &LanguageData::exportSave},
    LanguageMember{"importSave", &LanguageData::importSave},
    LanguageMember{"saveExported", &LanguageData::saveExported},
    LanguageMember{"importConfirm", &LanguageData::importConfirm},
    LanguageMember{"saveImported", &LanguageData::saveImported},
    LanguageMember{"saveRefused", &LanguageData::saveRefused},
    LanguageMember{"noSaveFile", &LanguageData::noSaveFile},
    LanguageMember{"replaceSave", &LanguageData::replaceSave},
    LanguageMember{"cancel", &LanguageData::cancel},
    LanguageMember{"okay", &LanguageData::okay},
};
// With only strings inside, the struct is exactly as large as its strings laid end to end: 94
// members match 94 entries. A 95th member without an entry makes the sizes differ and stops the
// build. Only the number is compared, so an entry listed twice in place of another would still
// pass.
static_assert(sizeof(LanguageData) == kLanguageMembers.size() * sizeof(std::string),
              "a member of LanguageData is missing from kLanguageMembers");

// The member each key shows, by key value.
inline constexpr std::array<std::string LanguageData::*, kLanguageTypeCount> kKeyedMembers = {
    &LanguageData::play,
    &LanguageData::calendar,
    &LanguageData::freeWatchVideo,
    &LanguageData::titleLevel,
    &LanguageData::settingTitle,
    &LanguageData::review,
    &LanguageData::continue_,
    &LanguageData::x2Reward,
    &LanguageData::congratulation,
    &LanguageData::claim,
    &LanguageData::watch,
    &LanguageData::freeGoldTitle,
    &LanguageData::rate,
    &LanguageData::rateUsTitle,
    nullptr,  // freeGoldInfor
    &LanguageData::level,
    &LanguageData::complete,
    &LanguageData::monday,
    &LanguageData::tuesday,
    &LanguageData::wednesday,
    &LanguageData::thursday,
    &LanguageData::friday,
    &LanguageData::saturday,
    &LanguageData::sunday,
    &LanguageData::language,
    &LanguageData::music,
    &LanguageData::sound,
    &LanguageData::welldone,
    &LanguageData::on,
    &LanguageData::off,
    &LanguageData::replay,
    &LanguageData::home,
    &LanguageData::challenge,
    &LanguageData::ranking,
    &LanguageData::score,
    &LanguageData::bestScore,
    &LanguageData::outOfMove,
    &LanguageData::playOn,
    &LanguageData::gameOver,
    &LanguageData::dailyChallenge,
    &LanguageData::levelList,
    &LanguageData::goal,
    &LanguageData::reward,
    &LanguageData::times,
    &LanguageData::themes,
    &LanguageData::secondChanceInfor,
    &LanguageData::dailyBonus,
    &LanguageData::rateInfor,
    &LanguageData::nothanks,
    &LanguageData::highContrast,
    &LanguageData::statistics,
    &LanguageData::statLevelsWon,
    &LanguageData::statStars,
    &LanguageData::statFastestWin,
    &LanguageData::statBestTimes,
    &LanguageData::statDailyWon,
    &LanguageData::statBoostersUsed,
    &LanguageData::statDaysPlayed,
    &LanguageData::statLongestRun,
    &LanguageData::exportSave,
    &LanguageData::importSave,
    &LanguageData::replaceSave,
    &LanguageData::cancel,
    &LanguageData::okay,
};

// Defined down here because it needs kKeyedMembers, which in turn needs the complete struct;
// inline lets several sources include the header. The pointer returned leads into this very table,
// so it must not outlive the table, and it shows any later change to the text.
inline const std::string* LanguageData::Find(LanguageType key) const {
    const int index = static_cast<int>(key);
    // An enum can carry a number that is none of its named values, for example one cast from
    // stored data. Both ends are checked before the number is used as an index, as a negative one
    // would turn into a huge std::size_t.
    if (index < 0 || index >= kLanguageTypeCount) return nullptr;
    // Slot 0 is play, slot 14 the null of freeGoldInfor and slot 15 level. Were LanguageType to
    // gain a key at its end without a slot here, the array would fill that slot with null and the
    // key would find no text.
    const auto text = kKeyedMembers[static_cast<std::size_t>(index)];
    // The null test has to come first, as applying a null member pointer is undefined. The
    // parentheses are needed too: & binds tighter than ->*, so without them it would apply to this
    // instead of the string.
    return text ? &(this->*text) : nullptr;
}

// Writes all 94 members, those still in English included, so the resulting text does not lean on
// the defaults when it is read back.
template <json_detail::JsonType J>
void to_json(J& j, const LanguageData& table) {
    // Starts from an empty object, so nothing j held before is left among the members.
    j = J::object();
    for (const LanguageMember& member : kLanguageMembers) j[member.name] = table.*member.text;
}

// Strict like every record: a member that is not a string rejects the whole text.
template <json_detail::JsonType J>
void from_json(const J& j, LanguageData& table) {
    // Checked before any member is looked up, since a JSON array or a bare string has no named
    // members to read.
    json_detail::Expect(j.is_object());
    // Goes by the member list and not by the JSON's own names, so a name the list lacks is not
    // asked for. Texts are stored straight into the table passed in: hand over a freshly built
    // one, or a member missing from the JSON keeps whatever text was there instead of the English.
    for (const LanguageMember& member : kLanguageMembers)
        json_detail::ReadMember(j, member.name, table.*member.text);
}

}  // namespace tritile
