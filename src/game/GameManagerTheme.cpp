// The equipped theme behind every screen, and the cross-fade to a newly equipped one.
#include <memory>
#include <string>

#include "game/GameManager.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Image.h"
#include "ui/UIAnimation.h"

namespace tritile {

void GameManager::ChangeTheme(bool animation) {
    if (themeDatas.empty()) return;
    int index = dataInGame.currentTheme;
    if (index < 0 || index >= static_cast<int>(themeDatas.size())) {
        // The start mends the record; a caller that set it out of range since gets the first theme.
        log().Warning("[GameManager] ChangeTheme: there is no theme " + std::to_string(index) +
                      "; showing theme 0");
        index = 0;
    }
    const std::shared_ptr<const Sprite> picture = themeDatas[static_cast<std::size_t>(index)].themeMain;
    if (GameObject* leaf = leafAnimation.get()) leaf->SetActive(index == 0);
    if (CanvasGroup* main = mainBackGroundCanvas.get()) main->alpha = 1;
    if (CanvasGroup* next = nextBackGroundCanvas.get()) next->alpha = 0;
    Image* main = mainBackGround.get();
    Image* next = nextBackGround.get();
    if (!animation || !main || !next) {
        if (main) main->sprite = picture;
        return;
    }
    // A fade still running from an earlier equip gives way to this one.
    UIAnimation::DestroyAllAnimations(*main->gameObject());
    UIAnimation::DestroyAllAnimations(*next->gameObject());
    next->sprite = picture;
    UIAnimation* in = UIAnimation::Alpha(*next->gameObject(), 1, kThemeFade);
    in->OnAnimationFinished.push_back([this](GameObject*) {
        if (CanvasGroup* group = nextBackGroundCanvas.get()) group->alpha = 0;
    });
    UIAnimation* out = UIAnimation::Alpha(*main->gameObject(), 0, kThemeFade);
    out->OnAnimationFinished.push_back([this, picture](GameObject*) {
        if (Image* image = mainBackGround.get()) image->sprite = picture;
        if (CanvasGroup* group = mainBackGroundCanvas.get()) group->alpha = 1;
    });
    in->Play();
    out->Play();
}

}  // namespace tritile
