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

std::vector<TileFaceImage> TileDataContainer::GameFaces() {
    // No two share an outline: one round fruit, one heart, one crescent (the banana), one box (the die).
    return {
        {"apple", "\U0001F34E", nullptr},     {"banana", "\U0001F34C", nullptr},
        {"grapes", "\U0001F347", nullptr},    {"watermelon", "\U0001F349", nullptr},
        {"carrot", "\U0001F955", nullptr},    {"mushroom", "\U0001F344", nullptr},
        {"pretzel", "\U0001F968", nullptr},   {"doughnut", "\U0001F369", nullptr},
        {"ice_cream", "\U0001F366", nullptr}, {"cactus", "\U0001F335", nullptr},
        {"sunflower", "\U0001F33B", nullptr}, {"tulip", "\U0001F337", nullptr},
        {"clover", "\U0001F340", nullptr},    {"maple_leaf", "\U0001F341", nullptr},
        {"star", "\u2B50", nullptr},          {"lightning", "\u26A1", nullptr},
        {"fire", "\U0001F525", nullptr},      {"umbrella", "\u2614", nullptr},
        {"heart", "\U0001F499", nullptr},     {"gem", "\U0001F48E", nullptr},
        {"crown", "\U0001F451", nullptr},     {"key", "\U0001F511", nullptr},
        {"bell", "\U0001F514", nullptr},      {"anchor", "\u2693", nullptr},
        {"rocket", "\U0001F680", nullptr},    {"guitar", "\U0001F3B8", nullptr},
        {"die", "\U0001F3B2", nullptr},       {"puzzle_piece", "\U0001F9E9", nullptr},
        {"fish", "\U0001F41F", nullptr},      {"turtle", "\U0001F422", nullptr},
        {"butterfly", "\U0001F98B", nullptr}, {"snail", "\U0001F40C", nullptr},
        {"bee", "\U0001F41D", nullptr},       {"crab", "\U0001F980", nullptr},
        {"octopus", "\U0001F419", nullptr},   {"penguin", "\U0001F427", nullptr},
        {"elephant", "\U0001F418", nullptr},
    };
}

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
        if (!face.image && fonts) {
            try {
                face.image = std::make_shared<const Sprite>(EmojiSprite(*fonts, face.emoji));
                face.pieceImage = nullptr;  // painted again with its emoji
            } catch (const std::exception& e) {
                log.Warning("tile face " + face.name + ": " + e.what());
            }
        }
        if (!face.pieceImage) {
            face.pieceImage = std::make_shared<const Sprite>(TilePieceSprite(face.image));
            changed = true;
        }
    }
    if (changed) CreateAllTileData();
}

std::vector<TileData> TileDataContainer::RandomTile(int limit, Random& source) {
    MyExtensions::Shuffle(tileDatas, source);
    const auto count =
        static_cast<std::size_t>(std::clamp<int>(limit, 0, static_cast<int>(tileDatas.size())));
    return {tileDatas.begin(), tileDatas.begin() + static_cast<std::ptrdiff_t>(count)};
}

}  // namespace tritile
