/*
 * Keeps at most one rewarded completion in pending_, from ShowRewardedAd until FinishRewarded
 * hands it the outcome; a request made while one is held, or while not ready, is answered false at
 * once and leaves the held one alone.
 */
#include "runtime/platform/ScriptedAdProvider.h"

#include <algorithm>
#include <utility>

namespace tritile {

void ScriptedAdProvider::ShowRewardedAd(RewardedCompletion completion) {
    calls.emplace_back("ShowRewardedAd");
    if (!completion) return;
    if (!ready_ || pending_) {
        completion(false);
        return;
    }
    pending_ = std::move(completion);
}

bool ScriptedAdProvider::FinishRewarded(bool watched) {
    if (!pending_) return false;
    // The completion may well ask for the next video.
    auto completion = std::exchange(pending_, nullptr);
    completion(watched);
    return true;
}

int ScriptedAdProvider::Count(std::string_view call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

}  // namespace tritile
