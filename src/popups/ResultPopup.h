#pragma once
// The popup that closes every level, won or lost, opened as "result" with the level's time, its best time and
// the stars earned. It titles the result, replays the stars one by one and, after a three-star win only,
// gathers them into a gift box that a watched video opens; after a loss it offers the level again. Every
// showing starts from scratch, so the one object serves level after level.
#include <string>
#include <vector>

#include "runtime/core/Ref.h"
#include "runtime/core/Routine.h"
#include "ui/Popup.h"

namespace tritile {

class AnimationPlayer;
class BoxGift;
class GameObject;
class Image;
class ParticleBurst;
class Text;

class ResultPopup : public Popup {
  public:
    static constexpr const char* kStarClip = "Star";  // each star's landing, on its own player
    static constexpr float kFirstStarDelayWin = 1.0f;
    static constexpr float kFirstStarDelayLoss = 0.02f;
    static constexpr float kStarInterval = 0.5f;
    static constexpr float kStarFlight = 0.2f;
    static constexpr float kStarGather = 0.4f;  // between two stars flying into the box
    static constexpr float kVideoDelay = 0.1f;
    static constexpr float kInviteDelay = 0.4f;
    static constexpr float kGiftGrantDelay = 0.5f;

    Ref<ParticleBurst> eff_win;
    Ref<Text> titleText;
    std::vector<Ref<GameObject>> buttonNextObjs;
    std::vector<Ref<GameObject>> buttonHomeObjs;
    std::vector<Ref<GameObject>> buttonRetryObjs;  // shown after a loss only
    Ref<GameObject> watchVideoObj;
    Ref<BoxGift> boxGift;
    // Parallel per star: its rectangle (the star's own object), its effect, its player and its dark slot.
    std::vector<Ref<GameObject>> starsRect;
    std::vector<Ref<ParticleBurst>> starsEffect;
    std::vector<Ref<AnimationPlayer>> stars;
    std::vector<Ref<Image>> starsDark;
    std::string sb;  // the title, rebuilt at each showing
    bool isEarnReward = false;

    using Popup::Hide;
    using Popup::OnShowing;
    // `inData`: [0] the level time, [1] the best time, [2] the stars earned (0 for a loss); only [2] is read.
    void OnShowing(const PopupData& inData) override;
    void Hide(bool cancelled) override;

    void OnEventNextLevel();
    void OnEventHome();
    // After a loss: the same level in the same mode, dealt afresh.
    void OnEventRetry();
    void OnEventEarnReward();

    Routine StarsAnimation(int length);

  private:
    void EarnReward();
    void SetTitle();

    int showing_ = 0;           // counts showings, so a late answer knows it is late
    bool giftGranted_ = false;  // this showing's gift box has given its gift
};

}  // namespace tritile
