#pragma once
// The player record: everything the game remembers about the player, stored as JSON under "DataInGame".
// The member names, their order and their value types are what players' saves hold; never rename, reorder
// or retype one. A new member goes at the end, and older saves without it read its constructed value.
#include <string>
#include <vector>

#include "runtime/platform/Json.h"

namespace tritile {

struct DataInGame {
    int gold = 0;
    int lastLevel = 0;  // id of the campaign level the play button starts: the first one not yet won
    int currentLanguage = 0;
    int currentTheme = 0;
    int currentDailyBonus = 0;  // day (0 to 8) of the next daily-bonus gift
    int currentScoreChallenge = 0;
    int bestScoreChallenge = 0;
    int boosterUndo = 0;
    int boosterHint = 0;
    int boosterShuffle = 0;
    bool tutorial = true;  // until the guided first level is over
    std::vector<int> themesOwned;
    int progressReward = 0;
    int rewardIndex = 0;
    bool muteMusic = false;
    bool muteSound = false;
    // Date of the last daily-bonus claim.
    int dayLogin = 0;
    int monthLogin = 0;
    int yearLogin = 0;
    // The daily challenge's calendar window.
    int startMonthCalendar = 0;
    int startYearCalendar = 0;
    int limitMonthCalendar = 0;
    int limitYearCalendar = 0;
    bool tipsBoosterUndo = false;
    bool tipsBoosterHint = false;
    bool tipsBoosterShuffle = false;
    bool tipsDailyChallenge = false;
    bool rateUs = false;
    std::vector<int> levelIndexDaily;  // daily level index of each daily challenge assigned so far
    // The same list as JsonArray text. Saves have always carried both; this one is the authority on load.
    std::string levelIndexDailyData;
    bool highContrastTiles = false;  // tiles drawn plain with a bold outline shape per face group

    // Rebuilds levelIndexDaily from levelIndexDailyData after a read; an empty string leaves the list as
    // read. False when the string is not a readable list, which also leaves the list as read.
    bool Load();
    // Call after every change of levelIndexDaily, so the string that Load trusts follows it.
    void SaveLevelIndexDaily();

    bool operator==(const DataInGame&) const = default;
};

TRITILE_JSON_RECORD(DataInGame, gold, lastLevel, currentLanguage, currentTheme, currentDailyBonus,
                    currentScoreChallenge, bestScoreChallenge, boosterUndo, boosterHint, boosterShuffle,
                    tutorial, themesOwned, progressReward, rewardIndex, muteMusic, muteSound, dayLogin,
                    monthLogin, yearLogin, startMonthCalendar, startYearCalendar, limitMonthCalendar,
                    limitYearCalendar, tipsBoosterUndo, tipsBoosterHint, tipsBoosterShuffle,
                    tipsDailyChallenge, rateUs, levelIndexDaily, levelIndexDailyData, highContrastTiles)

}  // namespace tritile
