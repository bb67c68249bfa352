/*
 * Gives the HUD a single tap entry, whose handler opens the decoration selection popup without a
 * state, so that it starts with picking a slot.
 */
#include "client/map/decorations/decoration_hud_button.h"

#include "client/map/camera/map_camera.h"
#include "client/map/decorations/decoration_controller.h"
#include "client/map/decorations/decoration_selection_popup.h"
#include "client/ui/navigation/hud.h"
#include "client/ui/popups/menu_controller.h"

namespace Client {

namespace {

void OpenDecorationSelection(QQuickItem&) {
    DecorationController* decorations = DecorationController::Singleton();
    // Tested before the HUD is hidden: on a scene without decoration slots no popup would open to
    // bring it back.
    if (!decorations) return;

    if (Hud* navigation = Hud::Instance()) navigation->HideAllNavigationElements();
    decorations->EnableAllWantedDecorationDroplets();
    if (MapCamera* camera = MapCamera::Instance()) camera->ScrollToClosestDecorationSlot(true, {});
    ShowDecorationSelectionMenu(*MenuController::Instance());
}

constexpr HudButtonTap Buttons[] = {{"Decoration", HudTap::WithoutPopup, &OpenDecorationSelection}};

} // namespace

std::span<const HudButtonTap> DecorationHudButtonTaps() {
    return Buttons;
}

} // namespace Client
