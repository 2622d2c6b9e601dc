#pragma once
// PNG files read and written straight from and into the runtime's surfaces, row by row: SDL_image makes a
// whole converted copy of the picture each way, a full screen's worth for every screenshot.
#include <string>

#include "runtime/render/SdlPtr.h"

namespace tritile {

// Writes a surface of the runtime's format as an 8-bit RGBA PNG; throws SdlError naming the file.
void WritePng(const SDL_Surface& surface, const std::string& path);
// A PNG decoded into a surface of the runtime's format (straight alpha); throws SdlError naming the file.
SurfacePtr ReadPng(const std::string& path);

}  // namespace tritile
