/*
 * Hands every drawing call to one target it owns, whose size is also the backend's; beginning and
 * ending a frame change no state.
 */
#pragma once
// Logic only: frames go nowhere, text is still measured.
#include "runtime/render/NullTarget.h"
#include "runtime/render/RenderBackend.h"

namespace tritile {

class NullBackend : public RenderBackend {
  public:
    explicit NullBackend(Vec2 size = {1080, 1920}, FontLibrary* fonts = nullptr) : target_(size, fonts) {}

    DrawTarget& target() override { return target_; }
    Vec2 size() const override { return target_.size(); }
    void BeginFrame() override {}
    void EndFrame() override {}
    // Always false, as there are no pixels to save.
    bool SavePng(const std::string&) override { return false; }

  private:
    NullTarget target_;
};

}  // namespace tritile
