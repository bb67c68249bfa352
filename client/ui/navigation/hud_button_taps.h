// What a tap on a HUD button does belongs to the screen that the button leads to. The HUD has the buttons and plays
// their click; each screen folder says what its buttons do, in one list of its own, and its view's QML holds the HUD's
// `ScreenHudButtons`, which registers that list while the view stands (the board's is
// client/board/board_hud_buttons.cpp):
//
//     void OpenInventory(QQuickItem& button);
//     constexpr HudButtonTap Buttons[] = {{"Inventory", HudTap::WithoutPopup, &OpenInventory}};
//     std::span<const HudButtonTap> BoardHudButtonTaps() { return Buttons; }
//
//     ScreenHudButtons { screen: "Board" }
//
// A screen adds its button by putting it into Hud.qml under an `objectName`, giving `NavigationController` the tap
// operation that passes that name and the button's object to `Tap`, and adding a line to its own folder's list. A new
// screen folder also names its list in the game's lists of HUD buttons (client/game/game_hud_buttons.cpp).
#pragma once

#include <span>
#include <string_view>

#include "sdk/core/events/subscription.h"

class QQuickItem;

namespace Client {

enum class HudTap {
    /// Plays the click and does the work.
    Always,
    /// Does nothing at all while a popup is open.
    WithoutPopup,
};

struct HudButtonTap {
    std::string_view Button;
    HudTap When = HudTap::Always;
    void (*Work)(QQuickItem& button) = nullptr;
};

class HudButtonTaps {
public:
    /// The list must outlive the registration. Of two registrations for one button, the later one answers.
    static Vantor::Subscription Register(std::span<const HudButtonTap> taps);
    /// A button that no screen of this scene takes is logged as a warning.
    static void Tap(std::string_view name, QQuickItem& button);
};

} // namespace Client
