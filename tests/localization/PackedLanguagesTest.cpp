// The shipped language tables: complete, loadable, short enough for their buttons, drawable by our fonts.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "LanguageFixture.h"
#include "common/JsonArray.h"
#include "runtime/platform/AssetTextLoader.h"
#include "runtime/render/FontLibrary.h"
#include "runtime/render/SdlPtr.h"

using namespace tritile;
using namespace tritile::test;

namespace {

const std::string kAssets = std::string(TRITILE_SOURCE_DIR) + "/assets";

std::string PackedText() {
    std::ifstream in(kAssets + "/Language/Language.json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The entries as written, to see members that are missing (they would read as English) or misspelt.
Json PackedEntries() {
    const Json record = Json::parse(PackedText(), nullptr, false);
    if (record.is_discarded() || !record.contains(JsonArray::kMember)) return Json::array();
    return record[JsonArray::kMember];
}

std::vector<LanguageInfor> PackedTables() {
    return JsonArray::FromJson<LanguageInfor>(PackedText()).value_or(std::vector<LanguageInfor>{});
}

// Code points of UTF-8 text; an invalid sequence gives U+FFFD, which no shipped text has.
std::vector<char32_t> CodePoints(const std::string& text) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
            points.push_back(0xFFFD);
            ++i;
            continue;
        }
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k)
            point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        points.push_back(point);
        i += static_cast<std::size_t>(length);
    }
    return points;
}

// Texts that read the same as the English ones on purpose, by language.
const std::map<std::string, std::set<std::string>> kSameAsEnglish = {
    {"DEUTSCH", {"level", "April", "August", "September", "November", "sound", "challenge", "okay"}},
    {"FRANÇAIS", {"score", "okay"}},
    {"ESPAÑOL", {"okay"}},
    {"PORTUGUÊS (BRASIL)", {"ranking", "okay"}},  // the word Brazilian players use
    {"ITALIANO", {"okay"}},
};

// Texts on buttons, whose size is set for the English text.
const std::vector<std::string> kButtonTexts = {
    "play",   "calendar", "freeWatchVideo", "review", "continue_", "x2Reward", "claim", "watch", "rate",
    "replay", "home",     "playOn",         "equip",  "equipped",  "nothanks", "on",    "off"};

std::string Member(const LanguageData& table, const std::string& name) {
    for (const LanguageMember& member : kLanguageMembers)
        if (name == member.name) return table.*member.text;
    ADD_FAILURE() << "no member " << name;
    return {};
}

// SDL_ttf for as long as it lives; fonts opened under it must be closed first.
struct TtfSession {
    TtfSession() : started(TTF_Init() == 0) {}
    ~TtfSession() {
        if (started) TTF_Quit();
    }
    bool started;
};

}  // namespace

TEST(PackedLanguages, EnglishFirstThenTheOtherLanguagesInTheirSavedOrder) {
    const std::vector<LanguageInfor> tables = PackedTables();
    ASSERT_GE(tables.size(), 4u);
    EXPECT_EQ(tables[0].name, "ENGLISH");
    // The same as the built-in table, but for the free-gold offer, which it splits around the amount.
    LanguageData builtIn;
    builtIn.freeGoldInfor_1 = tables[0].languageData.freeGoldInfor_1;
    builtIn.freeGoldInfor_2 = tables[0].languageData.freeGoldInfor_2;
    EXPECT_EQ(tables[0].languageData, builtIn);
    std::vector<std::string> names;
    for (const LanguageInfor& table : tables) names.push_back(table.name);
    // A saved record keeps the language as a position here: new languages go at the end, none moves.
    const std::vector<std::string> saved = {
        "ENGLISH", "DEUTSCH", "FRANÇAIS", "ESPAÑOL", "РУССКИЙ", "PORTUGUÊS (BRASIL)", "ITALIANO", "TÜRKÇE"};
    ASSERT_GE(names.size(), saved.size());
    EXPECT_EQ(
        std::vector<std::string>(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(saved.size())),
        saved);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
}

TEST(PackedLanguages, TheHubLoadsThemFromTheAssets) {
    LanguageScene game;
    AssetTextLoader assets(kAssets);
    game.scene.Provide<TextLoader>(&assets);
    const GameManager& gm = game.Manager();
    EXPECT_EQ(gm.languageDataList, PackedTables());
    EXPECT_EQ(game.lines.Count("language tables"), 0);
}

TEST(PackedLanguages, EveryLanguageIsComplete) {
    const Json entries = PackedEntries();
    ASSERT_GE(entries.size(), 4u);
    std::set<std::string> memberNames;
    for (const LanguageMember& member : kLanguageMembers) memberNames.insert(member.name);
    const LanguageData english;
    for (const Json& entry : entries) {
        const std::string name = entry.value("name", "");
        ASSERT_TRUE(entry.contains("languageData")) << name;
        std::set<std::string> written;
        for (const auto& [key, value] : entry["languageData"].items()) {
            written.insert(key);
            EXPECT_TRUE(value.is_string() && !value.get<std::string>().empty()) << name << " " << key;
        }
        EXPECT_EQ(written, memberNames) << name;  // none missing, none misspelt
        if (name == "ENGLISH") continue;
        const auto same = kSameAsEnglish.find(name);
        for (const LanguageMember& member : kLanguageMembers) {
            const bool onPurpose = same != kSameAsEnglish.end() && same->second.contains(member.name);
            const std::string text = entry["languageData"].value(member.name, "");
            if (onPurpose)
                EXPECT_EQ(text, english.*member.text) << name << " " << member.name;
            else
                EXPECT_NE(text, english.*member.text) << name << " " << member.name << " left in English";
        }
    }
}

// The offer reads the first part, the amount, then the second part: a table that put the whole sentence in
// both would say it twice around the number.
TEST(PackedLanguages, TheFreeGoldOfferIsSplitAroundTheAmount) {
    for (const LanguageInfor& table : PackedTables())
        EXPECT_NE(table.languageData.freeGoldInfor_1, table.languageData.freeGoldInfor_2) << table.name;
}

TEST(PackedLanguages, ButtonTextsStayCloseToTheEnglishLength) {
    // About 1.4 times the English; a short word may take three more letters ("PLAY", "JUGAR").
    const std::vector<LanguageInfor> tables = PackedTables();
    ASSERT_FALSE(tables.empty());
    const LanguageData& english = tables[0].languageData;
    for (const LanguageInfor& table : tables) {
        for (const std::string& button : kButtonTexts) {
            const double englishLength = static_cast<double>(CodePoints(Member(english, button)).size());
            const std::string text = Member(table.languageData, button);
            const double limit = std::max(1.4 * englishLength, englishLength + 3);
            EXPECT_LE(static_cast<double>(CodePoints(text).size()), limit)
                << table.name << " " << button << " " << text;
        }
    }
}

TEST(PackedLanguages, OurFontsDrawEveryCharacter) {
    const TtfSession ttf;
    ASSERT_TRUE(ttf.started) << TTF_GetError();
    const FontPaths paths;
    const FontPtr regular = OpenFont(paths.regular, 40);
    const FontPtr bold = OpenFont(paths.bold, 40);
    ASSERT_TRUE(regular && bold);

    std::vector<std::string> texts;
    for (const LanguageInfor& table : PackedTables()) {
        texts.push_back(table.name);
        for (const LanguageMember& member : kLanguageMembers)
            texts.push_back(table.languageData.*member.text);
    }
    ASSERT_GT(texts.size(), 4 * kLanguageMembers.size());
    std::set<char32_t> missing;
    for (const std::string& text : texts)
        for (char32_t point : CodePoints(text))
            if (!TTF_GlyphIsProvided32(regular.get(), point) || !TTF_GlyphIsProvided32(bold.get(), point))
                missing.insert(point);
    std::ostringstream list;
    for (char32_t point : missing)
        list << " U+" << std::hex << std::uppercase << static_cast<std::uint32_t>(point);
    EXPECT_TRUE(missing.empty()) << "no glyph for" << list.str();
}
