// What the story asks of the tutorial hand: show a tap or a drag until it is told to stop. The source location of the
// caller goes into the hand's log.
#pragma once

#include <functional>
#include <optional>
#include <source_location>

#include "engine/scene/geometry.h"
#include "logic/board/coordinate.h"
#include "logic/board/item_type.h"
#include "logic/board/items/item_visibility.h"

namespace Client {

/// The places of the HUD at which the hand can point.
enum class TutorialUIElement : int32_t { None = 0, TopDialogue = 1, TopChestButton = 2 };

class ITutorialController {
public:
    using Caller = std::source_location;

    virtual ~ITutorialController() = default;

    virtual void StartTapAtWorldPosition(Engine::Vector2 pos, float startDelay, Caller caller = Caller::current()) = 0;
    /// Where a point that moves on the screen stands now, as a marker of the map does while the camera moves; none
    /// while it cannot be told.
    using MovingPoint = std::function<std::optional<Engine::Vector2>()>;
    /// At a world point that the hand follows every frame until the next command, also when the tap comes back after
    /// a pause. While the point cannot be told the hand stays where it last stood.
    virtual void StartTapFollowing(MovingPoint point, float startDelay, Caller caller = Caller::current()) = 0;
    virtual void StopUITap(bool continueLater, Caller caller = Caller::current()) = 0;
    virtual void StartDragging(GameLogic::ItemType itemType1, GameLogic::ItemVisibility visibility1,
                               GameLogic::ItemType itemType2, GameLogic::ItemVisibility visibility2, float startDelay,
                               Caller caller = Caller::current()) = 0;
    virtual void StopDrag(bool continueLater, Caller caller = Caller::current()) = 0;
    virtual void StartTapAtItem(GameLogic::ItemType itemType, GameLogic::ItemVisibility visibility, float startDelay,
                                Caller caller = Caller::current()) = 0;
    virtual void StopTapAtItem(bool continueLater, Caller caller = Caller::current()) = 0;
    /// At a point of the hand's present parent.
    virtual void StartTapAtUIPosition(float x, float y, float startDelay, Caller caller = Caller::current()) = 0;
    /// At an offset from the anchor, under which the hand stays until `ResetTutorialHand`.
    virtual void StartTapAtUIElement(TutorialUIElement uiElement, float x, float y, float startDelay,
                                     Caller caller = Caller::current()) = 0;
    /// Puts the hand back under its first parent, at its first scale.
    virtual void ResetTutorialHand() = 0;

    /// Whether the hand of a drag between two cells of the board on screen would lie over the words of the line that
    /// the story shows in its banner, at either end or on its way; a story that may point at one of several items
    /// takes one whose drag leaves its line in sight.
    virtual bool DragHidesTheLine(GameLogic::Coordinate from, GameLogic::Coordinate to) const {
        (void)from;
        (void)to;
        return false;
    }
};

} // namespace Client
