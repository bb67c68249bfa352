/*
 * A screen name without taps stops the waking with an exception before anything is registered, so
 * its buttons cannot stay silently dead.
 */
#include "client/ui/hud/screen_hud_buttons.h"

#include <stdexcept>

#include "client/ui/navigation/hud_button_taps.h"

namespace Client {

void ScreenHudButtons::Awake() {
    const std::span<const HudButtonTap> taps = ScreenHudButtonTaps(_screen);
    if (taps.empty()) throw std::runtime_error("No screen lists HUD buttons under the name \"" + _screen + "\"");
    _registration = HudButtonTaps::Register(taps);
}

} // namespace Client
