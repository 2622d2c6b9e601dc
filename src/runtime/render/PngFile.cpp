#include "runtime/render/PngFile.h"

#include <png.h>

#include <stdexcept>

#include "runtime/render/SdlError.h"

namespace tritile {

namespace {

// The byte order of a 32-bit ARGB pixel in memory.
constexpr png_uint_32 kMemoryFormat = SDL_BYTEORDER == SDL_LIL_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;

// Frees what libpng held when the reading or writing ends, whichever way.
struct ImageGuard {
    png_image& image;
    ~ImageGuard() { png_image_free(&image); }
};

}  // namespace

void WritePng(const SDL_Surface& surface, const std::string& path) {
    if (surface.format->format != kPixelFormat) throw std::invalid_argument("not a 32-bit ARGB surface");
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(surface.w);
    image.height = static_cast<png_uint_32>(surface.h);
    image.format = kMemoryFormat;
    // A screenshot is written while the player waits; a somewhat larger file is the better bargain.
    image.flags = PNG_IMAGE_FLAG_FAST;
    ImageGuard guard{image};
    if (!png_image_write_to_file(&image, path.c_str(), 0, surface.pixels, surface.pitch, nullptr))
        throw SdlError("cannot write " + path + ": " + image.message);
}

SurfacePtr ReadPng(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ImageGuard guard{image};
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        throw SdlError("cannot read " + path + ": " + image.message);
    image.format = kMemoryFormat;
    SurfacePtr surface = CreateSurface(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, surface->pixels, surface->pitch, nullptr))
        throw SdlError("cannot read " + path + ": " + image.message);
    return surface;
}

}  // namespace tritile
