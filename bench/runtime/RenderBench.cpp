// Drawing offscreen at 1080 x 1920 on the software renderer: 400 world sprites (tiles with emoji faces) and
// 50 interface labels, everything cached after the first frame. And the time from nothing to the first frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "runtime/core/Scene.h"
#include "runtime/render/EmojiSprite.h"
#include "runtime/render/FontLibrary.h"
#include "runtime/render/LayerStack.h"
#include "runtime/render/OffscreenBackend.h"
#include "runtime/render/SdlContext.h"
#include "runtime/render/ShapeSprites.h"
#include "runtime/render/SpriteRenderer.h"
#include "runtime/render/WorldLayer.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/CanvasScaler.h"
#include "runtime/ui/Text.h"

using namespace tritile;

namespace {

const char* kFaces[] = {"🍄", "🐢", "⭐", "🌙", "🔔", "🍀", "🎈", "🐟", "⚓", "🌵"};

// Members are built in declaration order and destroyed in reverse, so fonts must stay above the
// backend that takes it, and scene above the two layers built on it.
struct Stage {
    SdlContext sdl;
    FontLibrary fonts;
    OffscreenBackend backend{fonts, 1080, 1920};
    Scene scene{1};
    LayerStack layers{scene};
    WorldLayer world{scene};

    Stage() {
        scene.SetScreenSize(backend.size());
        scene.Provide<DrawTarget>(&backend.target());
        scene.CreateObject("camera")->AddComponent<Camera>()->orthographicSize = 5;
        Sprite panel = RoundedRectSprite({120, 120}, 18);
        // Ten sprites are made once and shared, so each face appears on 20 of the 200 tiles.
        Sprite faces[10];
        for (int i = 0; i < 10; ++i) faces[i] = EmojiSprite(fonts, kFaces[i]);
        for (int i = 0; i < 200; ++i) {  // 200 tiles: a panel and a face each
            GameObject* tile = scene.CreateObject("tile");
            // Ten columns by twenty rows: tile 199 lands at x 2.44, y 3.78. The 0.56 and 0.42
            // steps are smaller than the 0.6 panel, so neighbours overlap.
            tile->SetLocalPosition({-2.6f + 0.56f * (i % 10), -4.2f + 0.42f * (i / 10), 0});
            // Panel and face take consecutive orders, 6 and 7 for tile 3, so no two of the 400
            // sprites share one.
            tile->AddComponent<SpriteRenderer>(panel, Vec2{0.6f, 0.6f})->sortingOrder = 2 * i;
            GameObject* face = tile->CreateChild("face");
            face->AddComponent<SpriteRenderer>(faces[i % 10], Vec2{0.45f, 0.45f})->sortingOrder = 2 * i + 1;
        }
        GameObject* root = scene.CreateUIObject("canvas");
        root->AddComponent<Canvas>()->sortingOrder = 10;
        root->AddComponent<CanvasScaler>();
        for (int i = 0; i < 50; ++i) {
            GameObject* o = root->CreateUIChild("label");
            o->rect()->sizeDelta = {400, 60};
            // Even labels go left and odd ones right; within a column they sit 72 apart, more than
            // their height of 60.
            o->rect()->anchoredPosition = {-300.f + 600 * (i % 2), -900.f + 36 * i};
            auto* t = o->AddComponent<Text>();
            t->text = "Level " + std::to_string(i + 1) + " · ★★★";
            t->fontSize = 36;
        }
        scene.Step(1 / 60.f);
    }
    // Does not step the scene, so repeated calls draw the same state and time drawing alone.
    void Frame() {
        backend.BeginFrame();
        layers.RenderFrame(backend.target());
        backend.EndFrame();
    }
};

void BM_Render400SpritesAnd50Labels(benchmark::State& state) {
    Stage stage;
    stage.Frame();  // fills the caches
    for (auto _ : state) stage.Frame();
}
BENCHMARK(BM_Render400SpritesAnd50Labels)->Unit(benchmark::kMillisecond);

// The stage is local to the loop body, so its teardown is timed along with construction and the
// first frame.
void BM_StartUpToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        Stage stage;
        stage.Frame();
    }
}
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    // Must run before a benchmark builds its SdlContext. The final 0 keeps a driver already set in
    // the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
