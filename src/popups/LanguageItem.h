#pragma once
// One row of the language list: the language's flag and its own name, and a highlight while it is the
// language in use. A press on the row switches the whole interface to it; the popup stays open.
#include "game/LanguageObj.h"
#include "runtime/core/Ref.h"
#include "ui/MonoHandler.h"

namespace tritile {

class GameObject;
class Image;
class Text;

class LanguageItem : public MonoHandler {
  public:
    Ref<Text> languageNameText;
    Ref<Image> icon;
    Ref<GameObject> highLightObj;
    LanguageObj languageData;

    // Shows the hub's entry `index` of its language list and becomes its row; highlighted when it is the
    // language in use.
    void Setup(int index);
    // The row no longer shows its entry (kept out of view, or its popup rebuilt).
    void Removed();
    void VisibleHighLight(bool visible);
    void OnEventLanguageClicked();

  private:
    LanguageObj* Entry() const;  // the hub's entry this row shows, or null

    int entryIndex_ = -1;
};

}  // namespace tritile
