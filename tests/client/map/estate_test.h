// The fixture for what lives on the estate map: the real game, started on the house view with the camera free.
#pragma once

#include <functional>
#include <vector>

#include "client/map/camera/map_camera.h"
#include "client/ui/popups/menu_controller.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "tests/support/client/game_test.h"

namespace Client {

class EstateTest : public GameTest {
protected:
    using Change = std::function<void(GameLogic::PlayerModel&)>;

    /// The camera over the drive, free to move, as the story leaves it after the opening.
    void StartOnTheMap(const Change& change = {}) {
        StartGame();
        if (change) RestartWith(change);
        LookAtTheDrive();
    }
    void LookAtTheDrive() {
        MapCamera::Instance()->AllowInputDialogueRunner();
        MapCamera::Instance()->MoveToWorldPosition({-2.2f, -11});
        Step();
    }

    static MenuController& Menus() { return *MenuController::Instance(); }
    bool Shows(const char* name) const { return Engine::IsActive(Find(name)); }
    GameLogic::ProgressState& Progress() const { return *Player().ProgressState; }

    /// The active objects of that name below `root`, in the order of the tree.
    static std::vector<QQuickItem*> AllShown(QQuickItem* root, const QString& name) {
        std::vector<QQuickItem*> found;
        for (QQuickItem* child : root->childItems()) {
            if (!Engine::IsActive(child)) continue;
            if (child->objectName() == name) found.push_back(child);
            std::ranges::copy(AllShown(child, name), std::back_inserter(found));
        }
        return found;
    }
};

} // namespace Client
