#pragma once
// A failure of SDL, SDL_ttf or SDL_image, with the library's own message appended once at the point of
// failure.
#include <stdexcept>
#include <string>
#include <string_view>

namespace tritile {

class SdlError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Throws an SdlError reading "<what>: <SDL_GetError()>".
[[noreturn]] void ThrowSdlError(std::string_view what);

}  // namespace tritile
