#include "runtime/render/LayerStack.h"

#include <algorithm>

#include "runtime/core/Scene.h"

namespace tritile {

LayerStack::LayerStack(Scene& scene) : scene_(scene) {
    scene_.Provide<LayerStack>(this);
}

LayerStack::~LayerStack() {
    if (scene_.Service<LayerStack>() == this) scene_.Provide<LayerStack>(nullptr);
}

void LayerStack::Add(DrawLayer& layer) {
    if (std::find(layers_.begin(), layers_.end(), &layer) == layers_.end()) layers_.push_back(&layer);
}

void LayerStack::Remove(DrawLayer& layer) {
    std::erase(layers_, &layer);
    std::replace(drawing_.begin(), drawing_.end(), &layer, static_cast<DrawLayer*>(nullptr));
}

void LayerStack::RenderFrame(DrawTarget& target) {
    const Camera* camera = scene_.mainCamera();
    target.Clear(camera ? camera->backgroundColor : Color::Black());
    // A layer may join or leave while the frame is drawn (a canvas shown by a button): draw the list as it
    // was. Orders are read every frame: a canvas may change its own.
    drawing_ = layers_;
    std::stable_sort(drawing_.begin(), drawing_.end(),
                     [](const DrawLayer* a, const DrawLayer* b) { return a->DrawOrder() < b->DrawOrder(); });
    for (size_t i = 0; i < drawing_.size(); ++i)
        if (drawing_[i]) drawing_[i]->Draw(target);
    drawing_.clear();
}

}  // namespace tritile
