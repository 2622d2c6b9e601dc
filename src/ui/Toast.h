#pragma once
// A short line shown over everything for a few seconds, then faded out: news the player should see without
// being stopped (a save that will be tried again). It never takes the pointer, so play goes on under it.
// The panel it shows is laid out inactive under the toast's own object, which stays active so that the
// toast's timing outlives each showing. There is one, the game's notice: a part with something to tell the
// player finds it through the scene's registry (Toast::Instance) and shows its text.
#include <string>

#include "runtime/core/Ref.h"
#include "runtime/core/Routine.h"
#include "ui/SingletonComponent.h"

namespace tritile {

class CanvasGroup;
class GameObject;
class Text;

class Toast : public SingletonComponent<Toast> {
  public:
    Ref<GameObject> panel;
    Ref<Text> label;
    Ref<CanvasGroup> group;  // on the panel, faded as a whole
    float holdSeconds = 3;
    float fadeSeconds = 0.6f;

    // Shows `text` from full opacity; a toast already showing starts its time again with the new text.
    void Show(const std::string& text);
    bool IsShowing() const;

  private:
    Routine Run();
};

}  // namespace tritile
