// Pictures of the popups of the estate's tasks, one after another: the component opens the popup of the first
// visible task, saves the screen into the desktop folder "MergeGoalDump", completes the task and opens those that
// follow it, ten times.
#pragma once

#include "client/ui/popups/menu_controller.h"
#include "engine/scene/component.h"
#include "engine/scene/property.h"
#include "logic/player/hotspots/hotspot_definition.h"

namespace Client {

class DumpMergeGoals : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_STRING(folder, "MergeGoalDump")
    /// The scene's popup stack when unset.
    ENGINE_OPTIONAL_REFERENCE(Client::MenuController, menuController)
    /// Where the folder goes; the user's desktop when empty.
    ENGINE_STRING(destinationRoot)

public:
    static constexpr int Passes = 10;
    static constexpr double PanelSeconds = 1;

    /// Starts the ten passes; the run ends early when no task is visible.
    Q_INVOKABLE void OpenWaitAndComplete();
    bool IsRunning() const { return _running; }

    Engine::Routine Run();
    void SkipDialogueIfPresent() const;
    void OpenMenu(GameLogic::HotspotType hotspotType, GameLogic::HotspotId hotspotId) const;

private:
    MenuController& Menus() const;
    std::string Destination() const;

    bool _running = false;
};

} // namespace Client
