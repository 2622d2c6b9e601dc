/*
 * Joins three sources of faces into one list, in which a repeated face keeps its first place.
 */
#include "tools/faces/AtlasFaces.h"

#include <algorithm>

#include "app/GameIcon.h"
#include "app/screens/ScreenDecor.h"
#include "board/TileDataContainer.h"

namespace tritile {

std::vector<std::string> AtlasFaces() {
    std::vector<std::string> faces;
    auto add = [&faces](std::string_view face) {
        // Searching the list itself preserves the order of first appearance, which sorting would
        // lose.
        if (std::find(faces.begin(), faces.end(), face) == faces.end()) faces.emplace_back(face);
    };
    for (const TileFaceImage& face : TileDataContainer::GameFaces()) add(face.emoji);
    for (std::string_view face : DecorFaces()) add(face);
    add(kIconFace);
    return faces;
}

}  // namespace tritile
