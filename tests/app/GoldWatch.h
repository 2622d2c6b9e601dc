#pragma once
// For scenarios of granted gold on the shipped layout: an ad service that misreports, and the balances the
// gold display showed while pieces landed.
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

// Every balance the gold label showed, frame by frame, for `seconds`; the label always shows the balance.
inline std::vector<int> WatchBalance(WholeGame& whole, float seconds) {
    const GameManager& game = *GameManager::Instance(whole.scene);
    std::vector<int> seen{game.dataInGame.gold};
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
        whole.Wait(1 / 60.f);
        const int gold = game.dataInGame.gold;
        if (gold != seen.back()) seen.push_back(gold);
        EXPECT_EQ(game.goldText->text, std::to_string(gold));
    }
    return seen;
}

}  // namespace tritile::test
