// Tells the player at which level an area of the map unlocks. A tap on an unlock-area marker below that level opens it.
#pragma once

#include "client/ui/animation/animation_runner.h"
#include "client/ui/popups/popup_base.h"
#include "engine/graphics/label.h"

namespace Client {

class IAudioPlayer;

struct LockedAreaPopupMenuState {
    int32_t PlayerLevel = 0;
    Engine::Ref<MenuController> Menus;
    IAudioPlayer* Audio = nullptr;

    MenuController* GetMenuController() const { return Menus; }
    IAudioPlayer* GetAudio() const { return Audio; }
};

class LockedAreaPopup : public PopupBase<LockedAreaPopupMenuState> {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Label, headerLabel)
    ENGINE_REFERENCE(Engine::Label, mainText)
    ENGINE_REFERENCE(Engine::Label, collectExperienceText)
    ENGINE_REFERENCE(Engine::Label, playerLevelText)
    /// The star with its lock, which comes in with each opening and then idles.
    ENGINE_REFERENCE(Client::AnimationRunner, skeletonAnimation)

protected:
    void PopulateContent() override;
    void DisposeContent() override {}
};

void ShowLockedAreaPopupMenu(MenuController& menus, int32_t playerLevel);

} // namespace Client
