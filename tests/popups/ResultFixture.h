#pragma once
// A result popup wired as the layout wires it, with the smallest content: three star slots (dark slot, star,
// effect), a celebration, a title, one "next" and two "home" objects, the video button and the gift box with
// its lid. Every clip records when it starts, so the sequence's timing can be read back. Around it: the hub
// over an in-memory save with a few campaign levels, the sounds, and a screen manager whose home is the menu.
#include <algorithm>
#include <string>
#include <vector>

#include "LayoutText.h"
#include "TestServices.h"
#include "game/DataGameContainer.h"
#include "game/GameManager.h"
#include "popups/BoxGift.h"
#include "popups/ResultPopup.h"
#include "runtime/core/Scene.h"
#include "runtime/platform/AudioSource.h"
#include "runtime/ui/AnimationPlayer.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/ParticleBurst.h"
#include "runtime/ui/Text.h"
#include "ui/PopupFrame.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/SoundManager.h"

namespace tritile::test {

struct ResultFixture : TestServices {
    static constexpr float kFrame = 1 / 60.f;
    struct Played {
        std::string clip;
        std::int64_t frame;  // frames after the showing
    };

    explicit ResultFixture(bool withBurst = true) {
        scene.log().SetSink(lines.AsSink());
        AddLevels(14);
        ProvideTo(scene);

        scene.CreateObject("DataGameContainer")->AddComponent<DataGameContainer>();
        game = scene.CreateObject("GameManager")->AddComponent<GameManager>();
        GameObject* speaker = scene.CreateObject("Sound");
        auto* sounds = speaker->AddComponent<SoundManager>();
        sounds->soundSource = speaker->AddComponent<AudioSource>();
        for (const char* name : {"star_1", "star_2", "star_3", "giftopen"})
            sounds->soundClipInfors.push_back({name, name});

        GameObject* screenRoot = scene.CreateUIObject("Screens");
        screenRoot->rect()->sizeDelta = {1080, 1920};
        screens = scene.CreateObject("ScreenManager")->AddComponent<ScreenManager>();
        screens->homeScreenId = "menu";
        for (const char* id : {"menu", "game", "calendar"}) {
            GameObject* o = screenRoot->CreateUIChild(id);
            auto* screen = o->AddComponent<Screen>();
            screen->id = id;
            screen->showTransition.animate = screen->hideTransition.animate = false;
            screens->screens.emplace_back(screen);
        }

        GameObject* popupRoot = scene.CreateUIObject("Popups");
        popupRoot->rect()->sizeDelta = {1080, 1920};
        popups = scene.CreateObject("PopupManager")->AddComponent<PopupManager>();
        popup = PopupFrame::Create<ResultPopup>(*popupRoot, "Result", {900, 1200});
        popups->popupInfos.push_back({"result", popup});
        BuildContent(*popup->animContainer.get(), withBurst);
        Frame();
        screens->Show("game", false, true);
    }

    void BuildContent(GameObject& panel, bool withBurst) {
        popup->eff_win = panel.CreateUIChild("Celebration")->AddComponent<ParticleBurst>();
        popup->titleText = panel.CreateUIChild("Title")->AddComponent<Text>();
        next = panel.CreateUIChild("Next");
        popup->buttonNextObjs = {next};
        for (const char* name : {"Home", "Home Label"})
            popup->buttonHomeObjs.emplace_back(panel.CreateUIChild(name));
        video = panel.CreateUIChild("Watch Video");
        popup->watchVideoObj = video;

        GameObject* boxObject = panel.CreateUIChild("Box");
        boxObject->rect()->anchoredPosition = {0, -300};
        box = boxObject->AddComponent<BoxGift>();
        popup->boxGift = box;
        auto* boxClips = boxObject->AddComponent<AnimationPlayer>();
        for (const char* clip :
             {BoxGift::kBoxNormal, BoxGift::kBoxScale, BoxGift::kGiftBox, BoxGift::kOpenBox})
            boxClips->AddClip(Recorded(clip, "", 0.25f));
        box->anim = boxClips;
        lid = boxObject->CreateUIChild("Lid");
        lidOrigin = boxObject->CreateUIChild("Lid Origin");
        lidOrigin->rect()->anchoredPosition = {0, 80};
        lidOrigin->SetLocalRotation(0);
        box->rectTHead = lid;
        box->rectTHeadOrigin = lidOrigin;
        box->headObj = lid->AddComponent<Image>();
        rewardPoint = boxObject->CreateUIChild("Reward Point");
        rewardPoint->rect()->anchoredPosition = {0, 120};
        box->effRewardPoint = rewardPoint;
        if (withBurst) box->effReward = panel.CreateUIChild("Reward Burst")->AddComponent<ParticleBurst>();

        for (int i = 0; i < 3; ++i) {
            GameObject* slot = panel.CreateUIChild("Slot" + std::to_string(i));
            slot->rect()->anchoredPosition = {(i - 1) * 250.f, 300};
            auto* dark = slot->AddComponent<Image>();
            GameObject* star = slot->CreateUIChild("Star");
            auto* player = star->AddComponent<AnimationPlayer>();
            player->AddClip(Recorded(ResultPopup::kStarClip, "star " + std::to_string(i), 0.3f));
            GameObject* effect = slot->CreateUIChild("Effect");
            popup->starsRect.emplace_back(star);
            popup->stars.emplace_back(player);
            popup->starsEffect.emplace_back(effect->AddComponent<ParticleBurst>());
            popup->starsDark.emplace_back(dark);
        }
    }

    // A clip that notes the frame it starts in under `label` (its own name when empty).
    AnimationClip Recorded(const std::string& name, const std::string& label, float length) {
        AnimationClip clip;
        clip.name = name;
        clip.tracks.push_back({"", AnimatedProperty::ScaleX, AnimationCurve::Linear(0, 1, length, 1)});
        const std::string heardAs = label.empty() ? name : label;
        clip.events.push_back({0, [this, heardAs] { played.push_back({heardAs, Since()}); }});
        return clip;
    }

    // Opens the popup as the game does at the end of a level.
    void ShowResult(bool gameOver, int stars, GameMode mode = GameMode::NORMAL, int levelId = 3) {
        game->IsGameOver = gameOver;
        game->gameMode = mode;
        game->IsWinDaily = mode == GameMode::DAILY && !gameOver;  // as the hub's result sets it
        game->currentLevelData = std::make_shared<LevelData>();
        game->currentLevelData->id = levelId;
        played.clear();
        heard.heard.clear();
        shownAt = scene.time().frameCount;
        popups->Show("result", {42, 40, stars});
    }

    std::int64_t Since() const { return scene.time().frameCount - shownAt; }
    void Frame() {
        scene.Step(kFrame);
        scene.input().BeginFrame();
    }
    // Runs frames until `seconds` after the showing (whole frames at 60 a second).
    void At(float seconds) {
        const auto frame = static_cast<std::int64_t>(seconds * 60 + 0.5f);
        while (Since() < frame) Frame();
    }
    std::int64_t FrameOf(const std::string& clip, int nth = 0) const {
        for (const Played& p : played)
            if (p.clip == clip && nth-- == 0) return p.frame;
        return -1;
    }
    // The sounds heard since the showing, with the frame (after the showing) each was heard in.
    std::vector<std::pair<std::string, std::int64_t>> Heard() const {
        std::vector<std::pair<std::string, std::int64_t>> out;
        for (const auto& h : heard.heard) out.emplace_back(h.clip, h.frame - shownAt);
        return out;
    }
    int StarsShown() const {
        int n = 0;
        for (const auto& star : popup->stars) n += star->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }
    std::vector<bool> DarkSlots() const {
        std::vector<bool> on;
        for (const auto& dark : popup->starsDark) on.push_back(dark->enabled());
        return on;
    }
    bool HomeShown() const {
        return std::all_of(popup->buttonHomeObjs.begin(), popup->buttonHomeObjs.end(),
                           [](const Ref<GameObject>& o) { return o->activeSelf(); });
    }
    bool HomeHidden() const {
        return std::none_of(popup->buttonHomeObjs.begin(), popup->buttonHomeObjs.end(),
                            [](const Ref<GameObject>& o) { return o->activeSelf(); });
    }

    LogCapture lines;  // declared first so that it outlives the scene's teardown
    Scene scene;
    GameManager* game = nullptr;
    ScreenManager* screens = nullptr;
    PopupManager* popups = nullptr;
    ResultPopup* popup = nullptr;
    BoxGift* box = nullptr;
    GameObject *next = nullptr, *video = nullptr, *lid = nullptr, *lidOrigin = nullptr,
               *rewardPoint = nullptr;
    std::vector<Played> played;
    std::int64_t shownAt = 0;
};

}  // namespace tritile::test
