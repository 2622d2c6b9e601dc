/*
 * Joins the scene's WorldLayer, if there is one, and leaves through the stored layer_ without
 * another lookup.
 */
#include "runtime/render/SpriteRenderer.h"

#include "runtime/core/Scene.h"
#include "runtime/render/WorldLayer.h"

namespace tritile {

void SpriteRenderer::OnEnable() {
    if (auto* layer = scene().Service<WorldLayer>()) layer->Add(*this);
}

void SpriteRenderer::OnDisable() {
    if (layer_) layer_->Remove(*this);
}

}  // namespace tritile
