// The layout a root canvas applies each frame, which visits only the objects with a layout group or a size
// fitter, against the walk of the whole tree: each change is made to two like trees, one laid out each way,
// and every rectangle must come out the same.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "RecordingTarget.h"
#include "runtime/core/Scene.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/ContentSizeFitter.h"
#include "runtime/ui/GridLayoutGroup.h"
#include "runtime/ui/HorizontalLayoutGroup.h"
#include "runtime/ui/LayoutElement.h"
#include "runtime/ui/LayoutRebuilder.h"
#include "runtime/ui/Text.h"
#include "runtime/ui/VerticalLayoutGroup.h"

using namespace tritile;
using namespace tritile::test;

namespace {

// A panel of rows sized to its content, a screen put away under a clear group with a grid on it, and a
// strip beside them.
struct Tree {
    // Builds the same objects either way; the flag only decides who lays them out, the root's
    // canvas during the scene's step or Frame by hand.
    explicit Tree(bool canvas) : canvas_(canvas) {
        scene.Provide<DrawTarget>(&target);
        root = scene.CreateUIObject("Canvas");
        if (canvas) {
            root->AddComponent<Canvas>();
        } else {  // as a canvas fits itself to the screen
            // The roots are compared too, and exactly, so these values must equal what the canvas
            // gives itself: 1080 x 1920, centred on (540, 960).
            root->rect()->anchorMin = root->rect()->anchorMax = {0, 0};
            root->rect()->sizeDelta = {1080, 1920};
            root->SetPosition({540, 960, 0});
        }
        panel = Box("Panel", root, 600, 800);
        auto* column = panel->AddComponent<VerticalLayoutGroup>();
        column->childControlWidth = column->childControlHeight = true;
        column->childForceExpandHeight = false;
        column->spacing = 8;
        column->padding = {10, 10, 20, 20};
        // The height of 800 given above is replaced by one taken from the rows, so a change inside
        // a row has to travel up to the panel.
        panel->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::Fit::PreferredSize;
        title = Label("Title", panel, "Levels");
        row = Box("Row", panel, 100, 100);
        auto* across = row->AddComponent<HorizontalLayoutGroup>();
        across->childControlWidth = true;
        across->spacing = 4;
        row->AddComponent<LayoutElement>()->preferredHeight = 100;
        // The row controls its children's widths and works from the preferred ones, so the 10
        // given here does not last.
        first = Box("First", row, 10, 10);
        first->AddComponent<LayoutElement>()->preferredWidth = 100;
        second = Box("Second", row, 10, 10);
        second->AddComponent<LayoutElement>()->preferredWidth = 150;
        Label("Go", row, "Go");
        // The height of wrapped text depends on its width, so the column's widths have to be
        // settled before its heights.
        Label("Footer", panel, "a longer line that wraps inside the panel's width");

        screen = Box("Screen", root, 900, 1200);
        group = screen->AddComponent<CanvasGroup>();
        // Both settings together put the screen away; the case that shows it turns both back.
        group->alpha = 0;
        group->blocksRaycasts = false;
        grid = Box("Grid", screen, 500, 300);
        cells = grid->AddComponent<GridLayoutGroup>();
        cells->cellSize = {90, 90};
        cells->spacing = {6, 6};
        grid->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::Fit::PreferredSize;
        // Seven cells of 90 with gaps of 6 would need 666 units in one line, more than the grid's
        // 500.
        for (int i = 0; i < 7; ++i) Box("Cell", grid, 40, 40);

        GameObject* inner = Box("Inner", root, 400, 120);
        auto* strip = inner->AddComponent<HorizontalLayoutGroup>();
        strip->childForceExpandWidth = false;
        for (int i = 0; i < 3; ++i) Box("Chip", inner, 60, 60);
    }
    GameObject* Box(const char* name, GameObject* parent, float w, float h) {
        GameObject* o = parent->CreateUIChild(name);
        // An odd offset that a layout group has to overwrite: a child the pass missed would keep
        // (13, -7) and differ from its twin. Objects outside a group keep it in both trees.
        o->rect()->anchoredPosition = {13, -7};
        o->rect()->sizeDelta = {w, h};
        return o;
    }
    GameObject* Label(const char* name, GameObject* parent, const char* words) {
        GameObject* o = Box(name, parent, 50, 30);
        Text* text = o->AddComponent<Text>();
        text->text = words;
        text->fontSize = 30;
        return o;
    }
    void Frame() {
        scene.Step(1 / 60.f);
        // Walks the whole tree from the root after the step, as the reference the canvas's own
        // pass is held to.
        if (!canvas_) ApplyLayout(*root);
    }

    bool canvas_;
    Scene scene;
    RecordingTarget target;
    // Shortcuts for the cases into objects that live in the scene; the tree never deletes them.
    GameObject *root, *panel, *title, *row, *first, *second, *screen, *grid;
    CanvasGroup* group;
    GridLayoutGroup* cells;
};

// Walks both trees side by side by index, so the order of children has to match as well; names
// only label the failures. A differing child count returns from this call at once, which keeps
// child(i) in range. Values are compared without tolerance, so both ways must arrive at the same
// floats.
void ExpectSameRects(const GameObject& got, const GameObject& want) {
    ASSERT_EQ(got.childCount(), want.childCount()) << got.name;
    const RectTransform &g = *got.rect(), &w = *want.rect();
    EXPECT_EQ(g.anchorMin, w.anchorMin) << got.name;
    EXPECT_EQ(g.anchorMax, w.anchorMax) << got.name;
    EXPECT_EQ(g.anchoredPosition, w.anchoredPosition) << got.name;
    EXPECT_EQ(g.sizeDelta, w.sizeDelta) << got.name;
    for (int i = 0; i < got.childCount(); ++i) ExpectSameRects(*got.child(i), *want.child(i));
}

}  // namespace

TEST(LayoutPass, LaysOutAsTheWalkOfTheWholeTree) {
    const struct Case {
        const char* name;
        std::function<void(Tree&)> change;
    } cases[] = {
        {"nothing changes", [](Tree&) {}},
        {"a preferred width grows",
         [](Tree& t) { t.second->GetComponent<LayoutElement>()->preferredWidth = 300; }},
        {"a label's text changes",
         [](Tree& t) { t.title->GetComponent<Text>()->text = "A much longer title, on two lines at least"; }},
        {"a child goes inactive", [](Tree& t) { t.first->SetActive(false); }},
        {"the parent is resized", [](Tree& t) { t.panel->rect()->sizeDelta.x = 380; }},
        {"a put-away screen shows, laid out",
         [](Tree& t) {
             t.group->alpha = 1;
             t.group->blocksRaycasts = true;
         }},
        {"a put-away screen changes and stays away",
         [](Tree& t) {
             // The grid stays out of sight, yet its rectangles are compared like the others, so
             // the pass must not leave a put-away screen with its old layout.
             t.cells->cellSize = {200, 50};
         }},
        {"a group moves into another", [](Tree& t) { t.grid->SetParent(t.panel, false); }},
        {"a group goes to the front of its siblings", [](Tree& t) { t.row->SetAsFirstSibling(); }},
        {"a group is switched off",
         [](Tree& t) { t.row->GetComponent<HorizontalLayoutGroup>()->SetEnabled(false); }},
        {"a group is added",
         [](Tree& t) {
             // The pass has already run twice without this group, so it has to notice a new one,
             // here nested in the row inside the column.
             auto* column = t.first->AddComponent<VerticalLayoutGroup>();
             column->padding.top = 30;
             t.Label("Added", t.first, "new");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tree passed(true), walked(false);
        for (Tree* t : {&passed, &walked}) {
            // Two frames come first, so the change meets a layout that has already been applied
            // and not the pass's first run.
            t->Frame();
            t->Frame();
            c.change(*t);
            t->Frame();  // one frame: the change must be laid out at once, in the right order
        }
        ExpectSameRects(*passed.root, *walked.root);
    }
}
