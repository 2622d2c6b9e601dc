#pragma once
// A scene with one overlay canvas on a 1080 x 1920 screen, unscaled: canvas units are pixels and the canvas
// origin is the screen's centre. Helpers build boxes and play pointer gestures frame by frame.
#include <string>

#include "RecordingTarget.h"
#include "runtime/core/Scene.h"
#include "runtime/ui/Canvas.h"

namespace tritile::test {

class UiFixture {
  public:
    UiFixture() {
        canvasObject = scene.CreateUIObject("Canvas");
        canvas = canvasObject->AddComponent<Canvas>();
    }

    // A box centred at (x, y) canvas units from its parent's pivot.
    GameObject* Box(const std::string& name, GameObject* parent, float x, float y, float w, float h) {
        GameObject* o = (parent ? parent : canvasObject)->CreateUIChild(name);
        o->rect()->anchoredPosition = {x, y};
        o->rect()->sizeDelta = {w, h};
        return o;
    }
    // The screen point of a canvas point (relative to the canvas centre).
    Vec2 Screen(float x, float y) const { return {540 + x, 960 - y}; }

    void Frame() {
        scene.Step(1 / 60.f);
        scene.input().BeginFrame();
    }
    void Press(Vec2 screen) {
        scene.input().PointerDown(screen);
        Frame();
    }
    void Move(Vec2 screen) {
        scene.input().PointerMove(screen);
        Frame();
    }
    void Release(Vec2 screen) {
        scene.input().PointerUp(screen);
        Frame();
    }
    void Tap(Vec2 screen) {
        Press(screen);
        Release(screen);
    }
    void Draw() {
        target.calls.clear();
        canvas->Draw(target);
    }

    Scene scene;
    RecordingTarget target;
    GameObject* canvasObject;
    Canvas* canvas;
};

}  // namespace tritile::test
