// What hides a part of the estate from the player on the house view: the screen's edge, or the HUD over it.
#pragma once

#include <string>

#include <QQuickItem>

#include "engine/app/screen.h"
#include "engine/scene/geometry.h"
#include "engine/scene/lookup.h"
#include "engine/scene/object.h"

namespace Client {

/// The screen's edge that cuts the area, or the name of the HUD's title bar or button (a badge among them), or of the
/// house view's side button, that it lies under; empty where nothing does, or by less than a pixel.
inline std::string HiddenBy(const Engine::Rect& area) {
    const Engine::Rect inner{area.X + 1, area.Y + 1, area.Width - 2, area.Height - 2};
    if (inner.X < 0 || inner.Y < 0 || inner.Max().x() > Engine::Screen::Width() ||
        inner.Max().y() > Engine::Screen::Height())
        return "the screen's edge";
    for (const char* name : {"TitleBar", "Settings", "InboxButtonGroup", "InboxItemIndicator", "CodexButtonGroup",
                             "DailyTasks", "Decoration", "ToDo", "Garage", "EstatePlanButton", "OfferSideButton"}) {
        QQuickItem* button = Engine::FindObject(name);
        if (button && Engine::IsActive(button) && inner.Overlaps(Engine::WorldRect(button))) return name;
    }
    return "";
}

} // namespace Client
