#pragma once
// The trace's game events that the game already announces (a screen shown, a level set up, a result
// recorded), heard through those announcements. Call once, after the layout is built.
namespace tritile {

class Scene;

void TraceGameEvents(Scene& scene);

}  // namespace tritile
