// A language table: its English defaults, the member each key shows, its JSON.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "localization/LanguageData.h"

using namespace tritile;

namespace {

// Every member holding its own name, so a lookup shows which member it read.
LanguageData NamedTable() {
    LanguageData table;
    // The text field is a pointer to a member, and the dot binds tighter than the pointer access,
    // so this writes into table through the pointer held by member.
    for (const LanguageMember& member : kLanguageMembers) table.*member.text = member.name;
    return table;
}

}  // namespace

// Three things are checked in turn: the names are unique, the pointers are distinct, and the JSON
// is written in the order of the table.
TEST(LanguageData, MemberTableNamesEveryMemberOnceInOrder) {
    ASSERT_EQ(kLanguageMembers.size(), 94u);
    std::set<std::string> names;
    for (const LanguageMember& member : kLanguageMembers) names.insert(member.name);
    // A set drops duplicates, so equal sizes mean that no name occurs twice.
    EXPECT_EQ(names.size(), kLanguageMembers.size());
    // Distinct members: writing each through the table leaves every one with its own name.
    const LanguageData table = NamedTable();
    // If two rows pointed at the same member, the later name would overwrite the earlier one and
    // the earlier row would fail here.
    for (const LanguageMember& member : kLanguageMembers) EXPECT_EQ(table.*member.text, member.name);

    // Going through the items gives the order in which they were written. Keys sorted by name
    // would not start with "play", so the positions below also hold the Json type to keeping
    // insertion order.
    const Json written = Json(table);
    std::vector<std::string> order;
    for (const auto& [key, value] : written.items()) order.push_back(key);
    // Has to stop the test on a mismatch, as the lines below index into the list by fixed
    // position.
    ASSERT_EQ(order.size(), 94u);
    EXPECT_EQ(order.front(), "play");
    // The underscore is there because continue is a C++ keyword, and it is part of the JSON name
    // as well. Dropping it from the name would make existing language files lose this text.
    EXPECT_EQ(order[6], "continue_");
    EXPECT_EQ(order[38], "times");
    EXPECT_EQ(order[68], "nothanks");
    EXPECT_EQ(order[70], "levelRefusedNotice");  // the notices come after every older member
    EXPECT_EQ(order[73], "boosterShuffleInfor");
    EXPECT_EQ(order.back(), "okay");
}

// Pins the texts letter by letter, including lower case, missing spaces after punctuation and a
// welldone that reads "Magic Wand". A tidied wording would fail here even though nothing else in
// the table had changed.
TEST(LanguageData, EnglishDefaultsKeepTheirExactWording) {
    const LanguageData english;
    EXPECT_EQ(english.continue_, "CONTINUE");
    EXPECT_EQ(english.congratulation, "congratulation!");
    EXPECT_EQ(english.times, "Times");
    EXPECT_EQ(english.welldone, "Magic Wand");
    // Both members hold the same text by default, so the check is on their equality and not on the
    // wording.
    EXPECT_EQ(english.freeGoldInfor_1, english.freeGoldInfor_2);
    EXPECT_EQ(english.rateInfor, "If you enjoy playing.Please rate us 5 Stars to encourage us.Thank you!");
    EXPECT_EQ(english.nothanks, "No,Thanks!");
    // The three escaped bytes are an em dash in UTF-8, spelled out so that the test does not
    // depend on the encoding of the source file.
    EXPECT_EQ(english.saveFailedNotice, "Could not save \xe2\x80\x94 will retry");
    EXPECT_EQ(english.levelRefusedNotice, "This level could not be opened");
}

// The position in the list is the numeric value of the key. Inserting a key in the middle would
// shift every later one, so the list guards the numbers as much as the names. Key 14 is the only
// one that shows nothing.
TEST(LanguageData, EachKeyShowsItsMember) {
    // By key value; empty where the key shows nothing.
    const std::vector<std::string> expected = {"play",
                                               "calendar",
                                               "freeWatchVideo",
                                               "titleLevel",
                                               "settingTitle",
                                               "review",
                                               "continue_",
                                               "x2Reward",
                                               "congratulation",
                                               "claim",
                                               "watch",
                                               "freeGoldTitle",
                                               "rate",
                                               "rateUsTitle",
                                               "",
                                               "level",
                                               "complete",
                                               "monday",
                                               "tuesday",
                                               "wednesday",
                                               "thursday",
                                               "friday",
                                               "saturday",
                                               "sunday",
                                               "language",
                                               "music",
                                               "sound",
                                               "welldone",
                                               "on",
                                               "off",
                                               "replay",
                                               "home",
                                               "challenge",
                                               "ranking",
                                               "score",
                                               "bestScore",
                                               "outOfMove",
                                               "playOn",
                                               "gameOver",
                                               "dailyChallenge",
                                               "levelList",
                                               "goal",
                                               "reward",
                                               "times",
                                               "themes",
                                               "secondChanceInfor",
                                               "dailyBonus",
                                               "rateInfor",
                                               "nothanks",
                                               "highContrast",
                                               "statistics",
                                               "statLevelsWon",
                                               "statStars",
                                               "statFastestWin",
                                               "statBestTimes",
                                               "statDailyWon",
                                               "statBoostersUsed",
                                               "statDaysPlayed",
                                               "statLongestRun",
                                               "exportSave",
                                               "importSave",
                                               "replaceSave",
                                               "cancel",
                                               "okay"};
    // Checked first and with a stop, because the loop uses the key value as an index into this
    // list.
    ASSERT_EQ(static_cast<int>(expected.size()), kLanguageTypeCount);
    const LanguageData table = NamedTable();
    for (int value = 0; value < kLanguageTypeCount; ++value) {
        // Each member of the table holds its own name, so the text found tells which member the
        // key leads to.
        const std::string* text = table.Find(static_cast<LanguageType>(value));
        const std::string& want = expected[static_cast<std::size_t>(value)];
        // A key without a text gives a null pointer, not an empty string, so callers can tell it
        // from a text that is blank.
        if (want.empty()) {
            EXPECT_EQ(text, nullptr) << value;
        } else {
            // Stops the test on null, since the next line reads through the pointer.
            ASSERT_NE(text, nullptr) << value;
            EXPECT_EQ(*text, want) << value;
        }
    }
    // Fixed numbers for three keys, independent of the list above. The key time is 43 and shows
    // the member called times, so key and member names need not agree.
    EXPECT_EQ(static_cast<int>(LanguageType::time), 43);
    EXPECT_EQ(static_cast<int>(LanguageType::nothanks), 48);
    EXPECT_EQ(static_cast<int>(LanguageType::highContrast), 49);
}

// The tested values are one below the first key, the first one past the last, and one far beyond.
// Find must check both ends, since a plain lookup by index would read outside its table.
TEST(LanguageData, ValuesOutsideTheKeysShowNothing) {
    const LanguageData table;
    for (int value : {-1, kLanguageTypeCount, 1000})
        EXPECT_EQ(table.Find(static_cast<LanguageType>(value)), nullptr) << value;
}

// Reading starts from the English defaults and overwrites what the text names. A member missing
// from a translation therefore shows in English, and the name "unknown" is passed over without
// failing the read.
TEST(LanguageData, ReadsByNameAndKeepsEnglishForMissingMembers) {
    const auto read = FromJsonText<LanguageData>(R"({"play":"JOUER","times":"Temps","unknown":"x"})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->play, "JOUER");
    EXPECT_EQ(read->times, "Temps");
    // Comparing with a whole default table changed in two places covers the untouched members
    // without listing them.
    LanguageData expected;
    expected.play = "JOUER";
    expected.times = "Temps";
    EXPECT_EQ(*read, expected);  // everything else English

    // The round trip uses names instead of defaults on purpose: a member left out of writing or
    // reading would come back in English and differ from its name.
    EXPECT_EQ(FromJsonText<LanguageData>(ToJsonText(NamedTable())), NamedTable());
}

// One bad member refuses the whole table instead of falling back to English for that text. Null
// counts as a wrong type and not as a missing member, and the last text fails because the
// outermost value is an array, not an object.
TEST(LanguageData, ATextOfTheWrongTypeRejectsTheTable) {
    for (const char* text : {R"({"play":5})", R"({"play":null})", R"({"day":["Day"]})", R"(["PLAY"])"})
        EXPECT_FALSE(FromJsonText<LanguageData>(text)) << text;
}
