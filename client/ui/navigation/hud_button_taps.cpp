/*
 * Answers a tap on a named HUD button by searching the lists registered at that moment and running
 * the work found there. A list takes part from `Register` until the action held by the returned
 * subscription removes it.
 */
#include "client/ui/navigation/hud_button_taps.h"

#include <algorithm>
#include <ranges>
#include <vector>

#include "client/ui/popups/menu_controller.h"
#include "client/ui/sound/audio_player.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using GameLogic::CLog;

namespace {

struct Registration {
    std::span<const HudButtonTap> Taps;
    int Id = 0;
};

/// In the order of registration. The main thread alone taps and registers.
std::vector<Registration>& Registrations() {
    static std::vector<Registration> registrations;
    return registrations;
}

const HudButtonTap* Find(std::string_view button) {
    // Newest first: if lists 1 and 2 both name a button, 2 answers, and 1 answers again once 2 is
    // removed.
    for (const Registration& registration : Registrations() | std::views::reverse) {
        const auto found = std::ranges::find(registration.Taps, button, &HudButtonTap::Button);
        // Points into the registered list itself, not into the vector, so it stays valid if the
        // work changes the registrations.
        if (found != registration.Taps.end()) return &*found;
    }
    return nullptr;
}

} // namespace

Vantor::Subscription HudButtonTaps::Register(std::span<const HudButtonTap> taps) {
    static int lastId = 0;
    const int id = ++lastId;
    Registrations().push_back({taps, id});
    return Vantor::Subscription(
        [id] { std::erase_if(Registrations(), [id](const Registration& r) { return r.Id == id; }); });
}

void HudButtonTaps::Tap(std::string_view name, QQuickItem& button) {
    const HudButtonTap* tap = Find(name);
    if (!tap) return CLog::Warning("No screen answers the HUD button [button={0}]", name);
    // Comes before the click, so a blocked tap is silent.
    if (tap->When == HudTap::WithoutPopup && MenuController::Instance()->HasMenuOpen()) return;

    AudioExtensions::Click(SharedAudioPlayer());
    tap->Work(button);
}

} // namespace Client
