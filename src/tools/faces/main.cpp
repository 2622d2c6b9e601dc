// tritile-faces OUTDIR: renders every face the game draws from the colour emoji font into the face atlas
// (faces.png, faces.txt) and the game's icon (tritile.png), so the game never needs the font itself.
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/GameIcon.h"
#include "runtime/render/EmojiSprite.h"
#include "runtime/render/FaceAtlas.h"
#include "runtime/render/FontLibrary.h"
#include "runtime/render/SdlContext.h"
#include "runtime/render/SdlError.h"
#include "tools/faces/AtlasFaces.h"

int main(int argc, char** argv) {
    using namespace tritile;
    if (argc != 2) {
        std::fprintf(stderr, "usage: tritile-faces OUTDIR\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    try {
        SdlContext sdl;
        FontLibrary fonts;  // the system's emoji font, never an atlas
        std::vector<std::pair<std::string, Sprite>> faces;
        for (const std::string& face : AtlasFaces()) faces.emplace_back(face, EmojiSprite(fonts, face));
        FaceAtlas::Write(out.string(), faces);

        static constexpr int kIconSide = 256;
        const SurfacePtr pixels = GameIcon(fonts).Rasterise(kIconSide, kIconSide);
        const std::string iconFile = (out / "tritile.png").string();
        if (IMG_SavePNG(pixels.get(), iconFile.c_str()) != 0) ThrowSdlError("cannot write " + iconFile);
        std::printf("tritile-faces: %zu faces and the icon in %s\n", faces.size(), out.string().c_str());
    } catch (const SdlError& e) {
        std::fprintf(stderr, "tritile-faces: %s\n", e.what());
        return 1;
    }
    return 0;
}
