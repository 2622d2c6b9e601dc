/*
 * Fits an interface tree to the screen, draws it, and finds the graphic under a screen point.
 * FitToScreen writes the root object's rectangle, scale and position, and both LateUpdate and Draw
 * call it before they use the tree. DrawTree then carries world transform, opacity and clip from
 * parent to child, while RaycastTree searches in the reverse of the drawing order, so its first
 * hit is the topmost one. Both pass points between world and screen through the root canvas's
 * render mode. Lookups of the root and its scalers are kept until one of the scene's version
 * counters moves.
 */
#include "runtime/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/GameObject.h"
#include "runtime/render/LayerStack.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/CanvasScaler.h"
#include "runtime/ui/LayoutRebuilder.h"
#include "runtime/ui/RectMask2D.h"

namespace tritile {

namespace {

constexpr float kDegreesPerRadian = 180.f / 3.14159265358979f;

template <class T>
T* EnabledComponent(const GameObject& object) {
    for (T* c : object.GetComponents<T>())
        if (c->isActiveAndEnabled()) return c;
    return nullptr;
}

Transform2D LocalTransform(const GameObject& object) {
    return Transform2D::TRS(object.localPosition(), object.localRotation(), object.localScale());
}

// Rectangles that do not meet give a zero size, not a negative one: spans 0 to 100 and 120 to 200
// give x0 = 120, x1 = 100 and a width of max(0, -20) = 0. DrawTree relies on this to notice an
// empty clip.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// The screen corners of an object's rectangle under its world transform: lower-left, upper-left,
// upper-right, lower-right.
struct ScreenQuad {
    Vec2 corner[4];

    // Takes the extremes of the four corners, since rotation or the flipped y of the screen can
    // make a different corner the smallest.
    Rect Bounds() const {
        float x0 = corner[0].x, y0 = corner[0].y, x1 = x0, y1 = y0;
        for (const Vec2& p : corner) {
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

}  // namespace

Canvas* Canvas::Of(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (Canvas* c = EnabledComponent<Canvas>(*o)) return c;
    return nullptr;
}

// One moved counter is enough to make the kept result stale.
bool Canvas::Found::Stale(const Scene& scene) const {
    return hierarchy != scene.hierarchyVersion() || components != scene.componentVersion() ||
           lists != scene.listVersion();
}

void Canvas::Found::Mark(const Scene& scene) {
    hierarchy = scene.hierarchyVersion(), components = scene.componentVersion(), lists = scene.listVersion();
}

// A canvas going live or out lists or unlists itself, so the live canvases above this one stay as found
// until one of the scene's counters moves.
const Canvas* Canvas::rootCanvas() const {
    if (rootFound_.Stale(scene())) {
        rootFound_.Mark(scene());
        root_ = this;
        // The walk goes on past the first canvas it meets, so the last one written is the
        // outermost. With no enabled canvas above, this one stays the root, even while it is
        // disabled itself.
        for (const GameObject* o = gameObject()->parent(); o; o = o->parent())
            if (Canvas* c = EnabledComponent<Canvas>(*o)) root_ = c;
    }
    return root_;
}

bool Canvas::isRootCanvas() const {
    return rootCanvas() == this;
}

// The canvas's own object must pass first: it carries a Canvas too, and the second test alone
// would end the walk where it starts.
bool Canvas::OwnsSubtree(const GameObject& object) const {
    return &object == gameObject() || !EnabledComponent<Canvas>(object);
}

void Canvas::FitToScreen() {
    if (!isRootCanvas()) {
        // This is the factor of the root's latest fit; it is not computed anew here.
        scaleFactor_ = rootCanvas()->scaleFactor();
        return;
    }
    const Vec2 screen = scene().screenSize();
    // The list holds disabled scalers as well, so the loop below asks for the enabled state on
    // each fit and takes the first live one.
    if (scalersFound_.Stale(scene())) {
        scalersFound_.Mark(scene());
        scalers_.clear();
        for (const CanvasScaler* c : gameObject()->GetComponents<CanvasScaler>()) scalers_.push_back(c);
    }
    const CanvasScaler* scaler = nullptr;
    for (const CanvasScaler* c : scalers_)
        if (c->isActiveAndEnabled()) {
            scaler = c;
            break;
        }
    scaleFactor_ = scaler ? scaler->ScaleFactor(screen) : 1.f;
    // The factor divides the screen size below, so it has to stay above zero.
    if (scaleFactor_ <= 0) scaleFactor_ = 1;

    GameObject& root = *gameObject();
    if (RectTransform* rect = root.rect()) {
        // With both anchors on one point, sizeDelta is the whole size. A 540 by 960 screen at a
        // factor of 0.5 gives a rectangle of 1080 by 1920 units.
        rect->anchorMin = rect->anchorMax = {0, 0};
        rect->pivot = {0.5f, 0.5f};
        rect->sizeDelta = screen / scaleFactor_;
    }
    root.SetLocalRotation(0);
    // Read before the position is written, so that a fit moves the canvas in x and y but keeps its
    // depth.
    const float z = root.position().z;
    const Camera* camera = scene().mainCamera();
    if (renderMode == RenderMode::ScreenSpaceCamera && camera) {
        const Vec3 centre = camera->gameObject()->position();
        // Pixels per canvas unit divided by pixels per world unit leaves world units per canvas
        // unit: a factor of 2 at 100 pixels per world unit gives 0.02.
        const float worldPerUnit = scaleFactor_ / camera->PixelsPerUnit();
        root.SetLocalScale({worldPerUnit, worldPerUnit, 1});
        root.SetPosition({centre.x, centre.y, z});
    } else {
        root.SetLocalScale({scaleFactor_, scaleFactor_, 1});
        // The pivot is in the middle, so half the screen's size puts the lower-left corner at the
        // world's origin.
        root.SetPosition({screen.x / 2, screen.y / 2, z});
    }
}

// The root's render mode decides, not this canvas's own. Without a main camera the overlay rule
// applies, which flips y: on a screen 1920 high, world y 100 is screen y 1820.
Vec2 Canvas::WorldToScreen(Vec3 world) const {
    const Canvas* root = rootCanvas();
    const Camera* camera = scene().mainCamera();
    if (root->renderMode == RenderMode::ScreenSpaceCamera && camera) return camera->WorldToScreenPoint(world);
    return {world.x, scene().screenSize().y - world.y};
}

// The inverse of WorldToScreen under the same choice of mode; an overlay point comes back at depth
// 0.
Vec3 Canvas::ScreenToWorld(Vec2 screen) const {
    const Canvas* root = rootCanvas();
    const Camera* camera = scene().mainCamera();
    if (root->renderMode == RenderMode::ScreenSpaceCamera && camera)
        return camera->ScreenToWorldPoint(screen);
    return {screen.x, scene().screenSize().y - screen.y, 0};
}

namespace {

ScreenQuad QuadOf(const Canvas& canvas, const GameObject& object, const Transform2D& world) {
    const Rect r = object.LocalRect();
    return {{canvas.WorldToScreen(world.Apply({r.x, r.y, 0})),
             canvas.WorldToScreen(world.Apply({r.x, r.yMax(), 0})),
             canvas.WorldToScreen(world.Apply({r.xMax(), r.yMax(), 0})),
             canvas.WorldToScreen(world.Apply({r.xMax(), r.y, 0}))}};
}

// Splits the quad into an unrotated rectangle around the same centre and an angle. Width and
// height are edge lengths, so they do not grow with rotation as Bounds does.
ScreenPlacement PlacementFrom(const Canvas& canvas, const ScreenQuad& q, const Transform2D& world) {
    const Vec2 across = q.corner[3] - q.corner[0];
    const Vec2 up = q.corner[1] - q.corner[0];
    const float w = across.Length(), h = up.Length();
    const Vec2 centre = (q.corner[0] + q.corner[2]) * 0.5f;
    ScreenPlacement p;
    p.rect = {centre.x - w / 2, centre.y - h / 2, w, h};
    // The angle is that of the lower edge in screen coordinates, where y runs down: an edge rising
    // to the right gives a negative angle. A rectangle without width has no direction and gets 0.
    p.rotation = w > 0 ? std::atan2(across.y, across.x) * kDegreesPerRadian : 0.f;
    const Vec2 origin = canvas.WorldToScreen(world.Apply({0, 0, 0}));
    // Measures one local unit along y after all transforms, so scales between the canvas and the
    // object count too.
    p.pixelsPerUnit = (canvas.WorldToScreen(world.Apply({0, 1, 0})) - origin).Length();
    return p;
}

}  // namespace

ScreenPlacement Canvas::PlacementOf(const GameObject& object) const {
    const Transform2D world = object.LocalToWorld();
    return PlacementFrom(*this, QuadOf(*this, object, world), world);
}

Rect Canvas::ScreenBounds(const GameObject& object) const {
    return QuadOf(*this, object, object.LocalToWorld()).Bounds();
}

void Canvas::Draw(DrawTarget& target) {
    if (!isActiveAndEnabled()) return;
    FitToScreen();
    const GameObject& root = *gameObject();
    // A nested canvas starts from its parent's transform; LocalTransform of the root is applied in
    // DrawTree.
    const Transform2D parentWorld = root.parent() ? root.parent()->LocalToWorld() : Transform2D{};
    DrawTree(root, parentWorld, target, 1.f, nullptr);
}

void Canvas::DrawTree(const GameObject& object, const Transform2D& parentWorld, DrawTarget& target,
                      float opacity, const Rect* clip) const {
    if (!object.activeInHierarchy() || !OwnsSubtree(object)) return;
    float own = 1.f;
    bool asOne = false;
    // Several groups on one object multiply: alphas of 0.5 and 0.5 make 0.25. One enabled group
    // with fadesAsOne is enough to ask for a shared picture.
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>())
        if (group->isActiveAndEnabled()) own *= group->alpha, asOne = asOne || group->fadesAsOne;
    // Leaves before BeginGroup, so there is no group to close.
    if (opacity * own <= 0) return;  // nothing below can show
    // The fade is applied once, either by the group or by the graphics. With 0.8 from above and
    // 0.5 here, an opened group leaves the children at 0.8; if the target declines, they draw at
    // 0.4.
    const bool grouped = asOne && own < 1 && target.BeginGroup(own);
    if (!grouped) opacity *= own;

    const Transform2D world = parentWorld * LocalTransform(object);
    const bool interface = object.isInterface();
    const ScreenQuad quad = interface ? QuadOf(*this, object, world) : ScreenQuad{};
    Rect clipRect;
    const bool masked = interface && EnabledComponent<RectMask2D>(object);
    if (masked) {
        // The clip is an axis-aligned box, cut down by the clip inherited from above, so nested
        // masks can shrink it but not widen it.
        clipRect = clip ? Intersect(*clip, quad.Bounds()) : quad.Bounds();
        if (clipRect.w <= 0 || clipRect.h <= 0) {  // clipped away entirely
            // PushClip has not run yet, so the group is the one thing left to close.
            if (grouped) target.EndGroup();
            return;
        }
        target.PushClip(clipRect);
        // Points at a local of this call, which outlives the recursion into the children below.
        clip = &clipRect;
    }
    if (interface) {
        bool placed = false;
        ScreenPlacement placement;
        for (const auto& component : object.components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (!graphic || !graphic->isActiveAndEnabled()) continue;
            // The placement is worked out at the first live graphic and shared by the others on
            // this object.
            if (!placed) {
                placement = PlacementFrom(*this, quad, world);
                placed = true;
            }
            // Rows scrolled out of a viewport cost nothing.
            if (clip && !graphic->DrawsOutsideRect() && !clip->Overlaps(quad.Bounds())) continue;
            graphic->Draw(target, placement, opacity);
        }
    }
    for (const auto& child : object.children()) DrawTree(*child, world, target, opacity, clip);
    // Closed in the reverse of the order they were opened: the clip was pushed inside the group.
    if (masked) target.PopClip();
    if (grouped) target.EndGroup();
}

Graphic* Canvas::Raycast(Vec2 screen) const {
    if (!isActiveAndEnabled()) return nullptr;
    // Gathered once per hit test, so the walk compares addresses instead of asking objects for
    // their components.
    RaycastMarks marks;
    for (const Canvas* c : scene().Listed<Canvas>()) marks.canvases.push_back(c->gameObject());
    for (const CanvasGroup* g : scene().Listed<CanvasGroup>())
        if (!g->blocksRaycasts) marks.closed.push_back(g->gameObject());
    for (const RectMask2D* m : scene().Listed<RectMask2D>()) marks.masks.push_back(m->gameObject());
    const GameObject& root = *gameObject();
    // For a nested canvas, the parent's size and pivot are needed to place the root; without a
    // parent the defaults stand.
    Above above;
    if (const GameObject* parent = root.parent()) {
        above.world = parent->LocalToWorld();
        if (const RectTransform* rect = parent->rect())
            above.size = parent->RectSize(), above.pivot = rect->pivot;
    }
    return RaycastTree(root, above, ScreenToWorld(screen), marks);
}

namespace {
bool Marked(const std::vector<const GameObject*>& marked, const GameObject& object) {
    return std::find(marked.begin(), marked.end(), &object) != marked.end();
}
}  // namespace

Graphic* Canvas::RaycastTree(const GameObject& object, const Above& above, Vec3 point,
                             const RaycastMarks& marks) const {
    if (!object.activeInHierarchy()) return nullptr;
    // This canvas is in the marked list too, hence the exception for its own object.
    if (&object != gameObject() && Marked(marks.canvases, object)) return nullptr;  // another canvas's
    if (Marked(marks.closed, object)) return nullptr;
    const RectTransform* rect = object.rect();
    Above here;
    here.world = above.world * Transform2D::TRS(object.LocalPositionIn(above.size, above.pivot),
                                                object.localRotation(), object.localScale());
    // An object without a rectangle hands its children a zero size and a centred pivot.
    if (rect) here.size = rect->Size(above.size), here.pivot = rect->pivot;
    // The point in this object's space is needed only where a mask or a graphic asks.
    const auto local = [&] { return here.world.Inverse().Apply(point).xy(); };
    // Tested in the mask's own space, so a rotated mask is judged by its real rectangle. A miss
    // rules out the whole subtree.
    if (rect && Marked(marks.masks, object) && !rect->LocalRect(above.size).Contains(local())) return nullptr;
    // Children are drawn over their parent and later siblings over earlier ones, so the last child
    // is asked first and this object's own graphics after them.
    const auto& children = object.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (Graphic* hit = RaycastTree(**it, here, point, marks)) return hit;
    if (!rect) return nullptr;
    const auto& components = object.components();
    for (auto it = components.rbegin(); it != components.rend(); ++it) {
        auto* graphic = dynamic_cast<Graphic*>(it->get());
        if (graphic && graphic->isActiveAndEnabled() && graphic->raycastTarget && graphic->HitTest(local()))
            return graphic;
    }
    return nullptr;
}

void Canvas::LateUpdate() {
    JoinLayerStack();  // the stack may have been provided after this canvas woke
    // The root's size must be current before the layout is applied to the tree below it. A nested
    // canvas runs no pass of its own.
    FitToScreen();
    if (isRootCanvas()) layout_.Apply(*gameObject());
}

void Canvas::JoinLayerStack() {
    if (servicesSeen_ == scene().serviceVersion()) return;  // a service lookup hashes the type's name
    servicesSeen_ = scene().serviceVersion();
    LayerStack* layers = scene().Service<LayerStack>();
    // Some other service changed; adding again would enter this canvas twice.
    if (layers == layers_) return;
    if (layers) layers->Add(*this);
    layers_ = layers;
}

void Canvas::OnEnable() {
    scene().Enlist(this);  // for the pointer's hit tests, topmost first
    scene().AddSystem(this);
    JoinLayerStack();
    FitToScreen();
}

void Canvas::OnDisable() {
    servicesSeen_ = 0;  // joins again when next enabled
    scene().Unlist(this);
    scene().RemoveSystem(this);
    // Remove is called just when the stack in service is the one joined, since the kept pointer
    // may belong to a stack that is gone.
    if (LayerStack* layers = scene().Service<LayerStack>(); layers && layers == layers_)
        layers->Remove(*this);
    layers_ = nullptr;
}

}  // namespace tritile
