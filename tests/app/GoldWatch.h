#pragma once
// For scenarios of granted gold on the shipped layout: an ad service that misreports, and the balances the
// gold label showed while pieces landed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WholeGame.h"
#include "runtime/ui/Text.h"

namespace tritile::test {

// An ad service that reports every video watched twice, at once.
class TwiceAnsweringAds : public ScriptedAdProvider {
  public:
    void ShowRewardedAd(RewardedCompletion completion) override {
        calls.emplace_back("ShowRewardedAd");
        completion(true);
        completion(true);
    }
};

// Every amount the gold label showed, frame by frame, for `seconds`, starting with what it shows now.
inline std::vector<int> WatchGoldLabel(WholeGame& whole, float seconds) {
    const GameManager& game = *GameManager::Instance(whole.scene);
    std::vector<int> seen{std::stoi(game.goldText->text)};
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
        whole.Wait(1 / 60.f);
        const int shown = std::stoi(game.goldText->text);
        if (shown != seen.back()) seen.push_back(shown);
    }
    return seen;
}

}  // namespace tritile::test
