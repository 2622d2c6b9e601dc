#pragma once
// The statistics page ("statistics"), from the settings: levels won, stars, best times, daily challenges won,
// boosters used and the days played, each figure read from the save as it opens (SaveStatistics). The layout
// builds one row per figure; the names are keyed labels, the figures set here.
#include <string>
#include <vector>

#include "game/SaveStatistics.h"
#include "runtime/core/Ref.h"
#include "ui/Popup.h"

namespace tritile {

class Text;

class StatisticsPopup : public Popup {
  public:
    enum Row : int {
        LevelsWon,
        Stars,
        FastestWin,
        BestTimes,
        DailyWon,
        BoostersUsed,
        DaysPlayed,
        LongestRun,
        kRows,
    };
    std::vector<Ref<Text>> values;  // by Row

    // The figures of the save in the scene's store, with the counts the hub has not written yet.
    SaveStatistics Read();
    // "0:42", "12:05", "1:02:09".
    static std::string ClockText(int seconds);

    using Popup::OnShowing;
    void OnShowing(const PopupData& inData) override;
};

}  // namespace tritile
