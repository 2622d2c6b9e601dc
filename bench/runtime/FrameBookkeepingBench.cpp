// One frame of runtime bookkeeping in a busy scene: 1,000 objects, 300 running tweens, 100 looping value
// animations and 100 sequences waiting in game time. Nothing is drawn.
#include <benchmark/benchmark.h>

#include <memory>

#include "runtime/core/Scene.h"
#include "ui/UIAnimation.h"

using namespace tritile;

namespace {

class Waiter : public Component {
  public:
    Routine LongWait() {
        for (;;) co_await Wait(3600.f);
    }
};

// Keeps 300 tweens alive: each one that ends starts the next.
void Bounce(Scene& scene, GameObject& o, bool out) {
    scene.tweener().Move(o, out ? Vec3{5, 5, 0} : Vec3{0, 0, 0}, 2.f).OnComplete([&scene, &o, out] {
        Bounce(scene, o, !out);
    });
}

std::unique_ptr<Scene> BusyScene() {
    auto scene = std::make_unique<Scene>(1);
    GameObject* root = scene->CreateUIObject("root");
    root->rect()->sizeDelta = {1080, 1920};
    for (int i = 0; i < 1000; ++i) {
        GameObject* o = root->CreateUIChild("o" + std::to_string(i));
        if (i < 300) Bounce(*scene, *o, true);
        if (i >= 300 && i < 400) {
            auto* a = UIAnimation::ScaleX(*o, 0.8f, 1.2f, 0.7f);
            a->loopType = UIAnimation::LoopType::Reverse;
            a->Play();
        }
        if (i >= 400 && i < 500) {
            auto* w = o->AddComponent<Waiter>();
            w->StartRoutine(w->LongWait());
        }
    }
    scene->Step(1 / 60.f);
    return scene;
}

void BM_FrameBookkeeping(benchmark::State& state) {
    auto scene = BusyScene();
    for (auto _ : state) scene->Step(1 / 60.f);
    state.counters["tweens"] = scene->tweener().RunningCount();
}
BENCHMARK(BM_FrameBookkeeping)->Unit(benchmark::kMicrosecond);

}  // namespace
