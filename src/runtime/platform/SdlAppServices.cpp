#include "runtime/platform/SdlAppServices.h"

namespace tritile {

namespace {

// Set by the signal handler, read by Poll. A handler may touch nothing but a flag of this type, so this is
// the one piece of process-wide mutable state in the game; everything else belongs to the scene.
volatile std::sig_atomic_t quitSignalled = 0;

extern "C" void OnQuitSignal(int) {
    quitSignalled = 1;
}

void Install(int signal, struct sigaction& previous) {
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, &previous);
}

}  // namespace

SdlAppServices::SdlAppServices() {
    quitSignalled = 0;  // a signal meant for an earlier instance is not ours
    Install(SIGINT, previousInt_);
    Install(SIGTERM, previousTerm_);
}

SdlAppServices::~SdlAppServices() {
    sigaction(SIGINT, &previousInt_, nullptr);
    sigaction(SIGTERM, &previousTerm_, nullptr);
}

bool SdlAppServices::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            RequestQuit();
            return true;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            background_ = true;
            break;
        case SDL_APP_WILLENTERFOREGROUND:
            return true;  // not visible yet; resume when it is
        case SDL_APP_DIDENTERFOREGROUND:
            background_ = false;
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                    minimised_ = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    minimised_ = false;
                    break;
                case SDL_WINDOWEVENT_HIDDEN:
                    hidden_ = true;
                    break;
                case SDL_WINDOWEVENT_SHOWN:
                    hidden_ = false;
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    focused_ = false;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    focused_ = true;
                    break;
                default:
                    return false;
            }
            break;
        default:
            return false;
    }
    Refresh();
    return true;
}

void SdlAppServices::Poll() {
    if (quitSignalled) {
        quitSignalled = 0;
        RequestQuit();
    }
}

bool SdlAppServices::OpenInSystem(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace tritile
