#pragma once
// The face catalogue: the faces a level's tiles are dealt from, made from an ordered list of face images.
#include <vector>

#include "runtime/core/Log.h"
#include "runtime/core/Random.h"

#include "board/TileData.h"
#include "board/TileFaceImage.h"

namespace tritile {

class FontLibrary;

class TileDataContainer {
  public:
    std::vector<TileData> tileDatas;
    std::vector<TileFaceImage> allTileInGame;

    // A catalogue of the game's own faces, rebuilt.
    static TileDataContainer WithGameFaces();
    // The game's faces, in image order. Each stays recognisable by its shape alone, so players who cannot
    // tell colours apart can still match them.
    static std::vector<TileFaceImage> GameFaces();

    // Rebuilds the catalogue from the images: face i has id i, the image i and its name. Run it again once
    // the renderer has attached the sprites.
    void CreateAllTileData();

    // Renders each face's emoji (when `fonts` is given) and the tile piece showing it, once: faces that have
    // their pictures keep them. A face the font cannot draw is logged and shows a plain piece.
    void AttachSprites(FontLibrary* fonts, const Logger& log);

    // `limit` faces drawn at random from the first twice as many of the catalogue, whose order (the most
    // distinct first) is kept: small levels deal the faces that are easiest to tell apart, and still vary.
    std::vector<TileData> RandomTile(int limit, Random& source);
};

}  // namespace tritile
