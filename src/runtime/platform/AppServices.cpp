/*
 * Passes an address on to the system only after checking its form, and raises the quit and pause
 * events only when their flags change.
 */
#include "runtime/platform/AppServices.h"

#include <cctype>

namespace tritile {

bool AppServices::IsWebUrl(std::string_view url) {
    auto startsWith = [url](std::string_view scheme) {
        if (url.size() < scheme.size()) return false;
        for (std::size_t i = 0; i < scheme.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
        return true;
    };
    std::size_t rest = 0;
    if (startsWith("https://"))
        rest = 8;
    else if (startsWith("http://"))
        rest = 7;
    else
        return false;
    if (rest >= url.size() || url[rest] == '/') return false;  // no host
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7f) return false;  // spaces and control characters have no place in an address
    return true;
}

bool AppServices::OpenUrl(const std::string& url) {
    return IsWebUrl(url) && OpenInSystem(url);
}

void AppServices::RequestQuit() {
    if (quitRequested_) return;
    // Set before raising, so a listener that asks to quit again returns at once instead of
    // recursing.
    quitRequested_ = true;
    onQuit_.Raise();
}

void AppServices::SetPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    onPause_.Raise(paused);
}

}  // namespace tritile
