// The pocket button on a board. It shows the first item that waits in the board's pocket, grows in while there is one
// and the view allows it, and shrinks away otherwise; its status is `Visible` or `Hidden` only once a tween is over.
#pragma once

#include <memory>

#include "client/app/pools/object_pool_extensions.h"
#include "client/ui/popups/menu_status.h"
#include "engine/tween/tween.h"
#include "logic/board/item_type.h"

namespace Client {

class HudPocket {
public:
    /// The tweens end with `owner`, which must hold this as well.
    HudPocket(QObject& owner, const Engine::Ref<QQuickItem>& pocketButtonGroup,
              const Engine::Ref<QQuickItem>& pocketButtonItemGroup)
        : _owner(owner), _pocketButtonGroup(pocketButtonGroup), _pocketButtonItemGroup(pocketButtonItemGroup) {}

    /// Switches the group off until the view allows it.
    void Start();
    /// Once a frame.
    void Update();

    /// Whether this view allows the button. It is only shown while something is in the pocket.
    void SetPocketButtonVisibility(bool isVisible);
    /// Takes effect in the next frame in which a board is shown.
    void RecheckPocketItemIcon() { _recheckPocketItemIcon = true; }
    MenuStatus PocketButtonStatus() const { return _pocketButtonStatus; }

private:
    void RecheckPocketButtonVisibility();
    void UpdateIconOfPocketButton(const GameLogic::ItemDefinition* item);
    void SetPocketButtonGroupState(bool enabled);

    QObject& _owner;
    const Engine::Ref<QQuickItem>& _pocketButtonGroup;
    const Engine::Ref<QQuickItem>& _pocketButtonItemGroup;

    std::unique_ptr<ILoanedGameObject> _pocketItemIcon;
    /// The borrowed view. Kept at its full size, whatever the animations of a pooled item do to it.
    Engine::Ref<QQuickItem> _pocketItemView;
    GameLogic::ItemType _pocketItemType = GameLogic::ItemType::None;
    MenuStatus _pocketButtonStatus = MenuStatus::Initializing;
    /// What the group is, or is on its way to being.
    bool _pocketButtonGroupEnabled = false;
    Engine::Tween _pocketButtonTween;
    bool _pocketButtonShouldBeVisibleInThisMenu = false;
    bool _recheckPocketItemIcon = false;
};

} // namespace Client
