// What hides a part of the estate from the player on the house view: the screen's edge, or the HUD over it.
#pragma once

#include <functional>
#include <string>

#include <QQuickItem>

#include "engine/app/screen.h"
#include "engine/scene/geometry.h"
#include "engine/scene/object.h"

namespace Client {

/// The screen's edge that cuts the area, or the name of the HUD's title bar or button (a badge among them) that it
/// lies under; empty where nothing does, or by less than a pixel. `find` gives the scene's object of a name.
inline std::string HiddenBy(const Engine::Rect& area, const std::function<QQuickItem*(const char*)>& find) {
    const Engine::Rect inner{area.X + 1, area.Y + 1, area.Width - 2, area.Height - 2};
    if (inner.X < 0 || inner.Y < 0 || inner.Max().x() > Engine::Screen::Width() ||
        inner.Max().y() > Engine::Screen::Height())
        return "the screen's edge";
    for (const char* name : {"TitleBar", "Settings", "InboxButtonGroup", "InboxItemIndicator", "CodexButtonGroup",
                             "DailyTasks", "Decoration", "ToDo", "Garage", "EstatePlanButton"}) {
        QQuickItem* button = find(name);
        if (button && Engine::IsActive(button) && inner.Overlaps(Engine::WorldRect(button))) return name;
    }
    return "";
}

} // namespace Client
