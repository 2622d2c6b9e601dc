/*
 * Keeps two parallel lists: the face images, which are the source, and the catalogue built from
 * them, which is what levels draw on. Pictures are attached to the images first and reach the
 * catalogue only when it is rebuilt. Draws hand out copies, so faces drawn before the pictures are
 * attached stay without them.
 */
#include "board/TileDataContainer.h"

#include <algorithm>
#include <exception>

#include "board/TilePieceSprite.h"
#include "common/MyExtensions.h"
#include "runtime/render/EmojiSprite.h"

namespace tritile {

TileDataContainer TileDataContainer::WithGameFaces() {
    TileDataContainer container;
    container.allTileInGame = GameFaces();
    container.CreateAllTileData();
    return container;
}

// An entry's position becomes its id and decides how small a limit can still draw it, so moving or
// inserting one renumbers the faces behind it.
std::vector<TileFaceImage> TileDataContainer::GameFaces() {
    // In the order the deal reaches for them: the first dozen differ most, in outline and in brightness as
    // well as colour, so the small early levels are the easiest to read; the rest follow, each as unlike
    // those before it as the face sheet test could find. No face fades into the ivory tile in greyscale.
    return {
        {"apple", "\U0001F34E", nullptr},        {"eggplant", "\U0001F346", nullptr},
        {"heart", "\U0001F499", nullptr},        {"carrot", "\U0001F955", nullptr},
        {"grapes", "\U0001F347", nullptr},       {"penguin", "\U0001F427", nullptr},
        {"top_hat", "\U0001F3A9", nullptr},      {"mushroom", "\U0001F344", nullptr},
        {"fish", "\U0001F41F", nullptr},         {"sunflower", "\U0001F33B", nullptr},
        {"rocket", "\U0001F680", nullptr},       {"snail", "\U0001F40C", nullptr},
        {"key", "\U0001F511", nullptr},          {"clover", "\U0001F340", nullptr},
        {"football", "\u26BD", nullptr},         {"cherries", "\U0001F352", nullptr},
        {"car", "\U0001F697", nullptr},          {"magnet", "\U0001F9F2", nullptr},
        {"lady_beetle", "\U0001F41E", nullptr},  {"umbrella", "\u2614", nullptr},
        {"pretzel", "\U0001F968", nullptr},      {"owl", "\U0001F989", nullptr},
        {"fire", "\U0001F525", nullptr},         {"guitar", "\U0001F3B8", nullptr},
        {"die", "\U0001F3B2", nullptr},          {"hedgehog", "\U0001F994", nullptr},
        {"butterfly", "\U0001F98B", nullptr},    {"balloon", "\U0001F388", nullptr},
        {"fir_tree", "\U0001F332", nullptr},     {"bell", "\U0001F514", nullptr},
        {"watermelon", "\U0001F349", nullptr},   {"pumpkin", "\U0001F383", nullptr},
        {"puzzle_piece", "\U0001F9E9", nullptr}, {"bee", "\U0001F41D", nullptr},
        {"tulip", "\U0001F337", nullptr},        {"whale", "\U0001F433", nullptr},
        {"octopus", "\U0001F419", nullptr},      {"doughnut", "\U0001F369", nullptr},
        {"maple_leaf", "\U0001F341", nullptr},   {"crown", "\U0001F451", nullptr},
        {"anchor", "\u2693", nullptr},           {"crab", "\U0001F980", nullptr},
        {"turtle", "\U0001F422", nullptr},       {"sailboat", "\u26F5", nullptr},
        {"coffee", "\u2615", nullptr},           {"frog", "\U0001F438", nullptr},
        {"elephant", "\U0001F418", nullptr},     {"cactus", "\U0001F335", nullptr},
    };
}

// Starts from an empty list, so it can be run repeatedly without duplicates. The contrast picture
// is not carried over: every rebuilt entry starts without one.
void TileDataContainer::CreateAllTileData() {
    tileDatas.clear();
    tileDatas.reserve(allTileInGame.size());
    for (std::size_t i = 0; i < allTileInGame.size(); ++i) {
        const TileFaceImage& face = allTileInGame[i];
        tileDatas.push_back({face.name, static_cast<int>(i), face.image, face.emoji, face.pieceImage});
    }
}

void TileDataContainer::AttachSprites(FontLibrary* fonts, const Logger& log) {
    bool changed = false;
    for (TileFaceImage& face : allTileInGame) {
        // A face whose emoji failed earlier still has no image, so each later call with fonts
        // tries it again.
        if (!face.image && fonts) {
            try {
                face.image = std::make_shared<const Sprite>(EmojiSprite(*fonts, face.emoji));
                // Clearing the piece makes the step below repaint it; otherwise a plain piece from
                // an earlier call without fonts would stay.
                face.pieceImage = nullptr;  // painted again with its emoji
            } catch (const std::exception& e) {
                log.Warning("tile face " + face.name + ": " + e.what());
            }
        }
        // Also reached with a null image, when there are no fonts or the drawing threw: the piece
        // is then painted without a face.
        if (!face.pieceImage) {
            face.pieceImage = std::make_shared<const Sprite>(TilePieceSprite(face.image));
            changed = true;
        }
    }
    // A new image always forces a new piece, so this one flag covers both pictures.
    if (changed) CreateAllTileData();
}

std::vector<TileData> TileDataContainer::RandomTile(int limit, Random& source) {
    const int all = static_cast<int>(tileDatas.size());
    // A negative limit gives no faces and one beyond the catalogue gives them all.
    const int count = std::clamp(limit, 0, all);
    // With 48 faces, a limit of 4 shuffles the first 8 and keeps 4; a limit of 30 shuffles all 48
    // and keeps 30.
    std::vector<TileData> pool(tileDatas.begin(), tileDatas.begin() + std::min(all, 2 * count));
    MyExtensions::Shuffle(pool, source);
    pool.resize(static_cast<std::size_t>(count));
    return pool;
}

}  // namespace tritile
