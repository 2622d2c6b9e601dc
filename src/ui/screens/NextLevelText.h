#pragma once
// The play button's caption: the number of the level that play starts ("Level 7"), kept up to date as the
// player wins levels and changes the language.
#include <string>

#include "runtime/core/Ref.h"
#include "ui/MonoHandler.h"

namespace tritile {

class Text;

class NextLevelText : public MonoHandler {
  public:
    Ref<Text> label;  // the caption; none: the Text on the same object

    // The number (from 1) of the campaign level that play starts: the saved lastLevel, or the last level
    // once every level is won.
    int NextLevelNumber() const;
    std::string Caption() const;

  protected:
    void Awake() override;
    void Update() override;

  private:
    std::string shownWord_, shownCaption_;
    int shownNumber_ = -1;
};

}  // namespace tritile
