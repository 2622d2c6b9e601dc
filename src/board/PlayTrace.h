#pragma once
// The board's events for a traced run: what was picked and what it made. Member names are the trace's
// format; the README lists them.
namespace tritile {

class PlayingManager;
class TileObj;
struct TileSameID;

// "pick": the place tapped (its index in the board graph, -1 when off the board), its face, and the tray's
// faces left to right after it, the tiles leaving in a match included.
void TracePick(const PlayingManager& playing, const TileObj& tile);
// "match": the face of a triple that leaves the tray, and the combo run it made.
void TraceMatch(const PlayingManager& playing, const TileSameID& match);

}  // namespace tritile
