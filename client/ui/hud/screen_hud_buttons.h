// Lets one screen's HUD buttons answer while the view that holds this stands: on waking it registers the list of taps
// that the screen keeps under the name in `screen` (see `HudButtonTaps`), and the list goes with it.
#pragma once

#include <span>
#include <string_view>

#include "engine/scene/component.h"
#include "sdk/core/events/subscription.h"

namespace Client {

struct HudButtonTap;

/// The list of taps of the screen of that name; empty for a name that no screen has. The game gathers the lists.
std::span<const HudButtonTap> ScreenHudButtonTaps(std::string_view screen);

class ScreenHudButtons : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The screen whose list this is, as the game's lists name it: "Board", "Shop", …
    ENGINE_STRING(screen)

protected:
    void Awake() override;

private:
    Vantor::Subscription _registration;
};

} // namespace Client
