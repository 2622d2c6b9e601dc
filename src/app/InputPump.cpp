/*
 * Translates one SDL event at a time into calls on the scene's Input, with positions in output
 * pixels. The only state kept between calls is the finger being followed, which ties a touch's
 * moves and its lift to its press. Other kinds of event change nothing.
 */
#include "app/InputPump.h"

namespace tritile {

void InputPump::Handle(const SDL_Event& e, Input& input, Vec2 windowSize, Vec2 outputSize) {
    // Mouse positions come in window units: in a window 540 wide drawn at 1080 pixels, x = 270
    // becomes 540. A zero window size falls back to a scale of 1, which avoids dividing by zero.
    const Vec2 scale{windowSize.x > 0 ? outputSize.x / windowSize.x : 1,
                     windowSize.y > 0 ? outputSize.y / windowSize.y : 1};
    auto mouse = [&](int x, int y) { return Vec2{x * scale.x, y * scale.y}; };
    // Touch positions come as fractions of the window, so 0.5 on an output 1080 wide is 540.
    auto finger = [&](float x, float y) { return Vec2{x * outputSize.x, y * outputSize.y}; };
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                input.PointerDown(mouse(e.button.x, e.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                input.PointerUp(mouse(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) input.PointerMove(mouse(e.motion.x, e.motion.y));
            break;
        case SDL_FINGERDOWN:
            // A second finger stays ignored even after the first lifts, until it is pressed anew.
            if (!fingerDown_) {
                fingerDown_ = true;
                finger_ = e.tfinger.fingerId;
                input.PointerDown(finger(e.tfinger.x, e.tfinger.y));
            }
            break;
        case SDL_FINGERMOTION:
            if (fingerDown_ && e.tfinger.fingerId == finger_)
                input.PointerMove(finger(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (fingerDown_ && e.tfinger.fingerId == finger_) {
                fingerDown_ = false;
                input.PointerUp(finger(e.tfinger.x, e.tfinger.y));
            }
            break;
        case SDL_MOUSEWHEEL: {
            // Towards a list's end is down (or right); a flipped wheel reports the other way round.
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
            // The pointer goes to the cursor first, so Input has the position the notches belong
            // to.
            input.PointerMove(mouse(e.wheel.mouseX, e.wheel.mouseY));
            // SDL's y is positive away from the user, so a notch towards the user, y = -1, gives
            // +1.
            input.Wheel(flip * static_cast<float>(e.wheel.x - e.wheel.y));
            break;
        }
        case SDL_KEYDOWN: {
            if (e.key.repeat) break;
            const SDL_Keycode key = e.key.keysym.sym;
            if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
                input.BackKey();
            } else if ((e.key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) == 0 &&
                       ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9) ||
                        key == SDLK_SPACE)) {
                // Shift is not ruled out above and does not alter the key code, so Shift+R still
                // arrives as 'r'.
                input.KeyDown(static_cast<char>(key));  // SDL's key codes for these are their characters
            }
            break;
        }
        default:
            break;
    }
}

}  // namespace tritile
