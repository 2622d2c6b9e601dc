// A frame of a 100-row recycling list in a view of about eight rows, logic only: at rest, while the pointer
// drags it up and down (rows leave and enter the view, their items go back to the pool and come out again),
// and while a row expands and collapses.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "runtime/core/Scene.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectMask2D.h"
#include "runtime/ui/ScrollRect.h"
#include "runtime/ui/Text.h"
#include "ui/ExpandableListHandler.h"

using namespace tritile;

namespace {

constexpr float kRow = 160;

// A row as a list shows one: a picture and a label set from its record.
struct Row : ExpandableListItem<int> {
    Text* label = nullptr;
    void Initialize(const int&) override { label = gameObject()->GetComponentInChildren<Text>(true); }
    void Setup(const int& data, bool) override {
        if (label) label->text = "Row " + std::to_string(data);
    }
};

void BM_ExpandableListFrame(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0));  // 0 at rest, 1 dragged, 2 a row expanding
    Scene scene;
    scene.CreateObject("EventSystem")->AddComponent<EventSystem>();
    GameObject* canvas = scene.CreateUIObject("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* view = canvas->CreateUIChild("View");
    view->rect()->sizeDelta = {900, 1300};
    view->AddComponent<Image>();
    view->AddComponent<RectMask2D>();
    GameObject* content = view->CreateUIChild("Content");
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    std::vector<int> records(100);
    std::iota(records.begin(), records.end(), 0);
    ExpandableListHandler<int> list(records,
                                    {kRow,
                                     [](GameObject& parent) {
                                         GameObject* o = parent.CreateUIChild("Row");
                                         o->AddComponent<Image>();
                                         GameObject* label = o->CreateUIChild("Label");
                                         label->rect()->Stretch();
                                         label->AddComponent<Text>();
                                         return o->AddComponent<Row>();
                                     }},
                                    *content, *scroll, 0.25f);
    scene.Step(1 / 60.f);
    list.Setup();
    const Vec2 from{540, 960};
    if (mode == 1) {
        scene.input().PointerDown(from);
        scene.Step(1 / 60.f);
    }
    int frame = 0;
    float deepest = 0;
    for (auto _ : state) {
        scene.input().BeginFrame();
        if (mode == 1) {
            // Seven rows up and back again every two seconds.
            const float phase = static_cast<float>(frame % 120) / 120.f;
            scene.input().PointerMove({from.x, from.y - 7 * kRow * (phase < 0.5f ? phase : 1 - phase) * 2});
        } else if (mode == 2 && frame % 20 == 0) {
            list.ExpandListItem((frame / 20) % 6, 300, false);
        }
        ++frame;
        scene.Step(1 / 60.f);
        deepest = std::max(deepest, content->rect()->anchoredPosition.y);
    }
    state.counters["items"] = list.listItemPool.CreatedCount();
    state.counters["scrolled"] = deepest;  // how far down the list the drag went
}
BENCHMARK(BM_ExpandableListFrame)->ArgName("mode")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
