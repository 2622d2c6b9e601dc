#pragma once
// A screen that counts what the manager asks of it.
#include "ui/Screen.h"

namespace tritile::test {

class RecordingScreen : public Screen {
  public:
    int initialized = 0, shows = 0, hides = 0, backs = 0;

    void Initialize() override { ++initialized; }
    void Show(bool back, bool immediate) override {
        ++shows;
        Screen::Show(back, immediate);
    }
    void Hide(bool back, bool immediate) override {
        ++hides;
        Screen::Hide(back, immediate);
    }
    void Back() override { ++backs; }
};

}  // namespace tritile::test
