#pragma once
// A small scene that exercises the runtime while the game's own screens are being built: tiles drawn in
// order, a label in two scripts, a button, a tween and a looping value animation.
namespace tritile {

class Scene;
class FontLibrary;

void BuildDemoScene(Scene& scene, FontLibrary& fonts);

}  // namespace tritile
