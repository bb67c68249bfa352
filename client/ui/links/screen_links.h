// What the kit asks of the screens. The kit is linked without them, so it cannot name a call that a screen defines:
// the game's top folder gives it these answers at start-up instead. The kit's own headers (`surroundings.h`,
// `screen_art.h`, `item_info.h`, `popup_list.h`) declare the calls that reach them, each in one place, and the screens
// below the story and the map use the same calls. Without an answer, the screen that would give it is taken to be
// absent.
#pragma once

#include "client/ui/art/sprite.h"
#include "logic/events/event_ids.h"
#include "logic/player/decorations/decoration_id.h"
#include "logic/vocabulary.h"

namespace Client {

class MenuController;
class PopupList;
enum class CurrentPopup;

struct ScreenLinks {
    // What lies behind the screens and popups: the house map's camera and hotspots, and the story's director.
    bool (*HoldMapCamera)() = nullptr;
    bool (*ReleaseMapCamera)() = nullptr;
    void (*DisableHotspotClicks)() = nullptr;
    void (*EnableHotspotClicks)() = nullptr;
    void (*NotifyDirector)() = nullptr;

    // The screens' pictures that the kit shows too.
    Sprite (*EventCurrencySprite)(GameLogic::EventCurrencyId currencyId,
                                  const GameLogic::PlayerModel& player) = nullptr;
    Sprite (*DecorationIcon)(GameLogic::DecorationId decorationId, const GameLogic::PlayerModel& player) = nullptr;

    /// The board's popup about an item.
    void (*ShowItemInfo)(MenuController& menus, const GameLogic::ItemDefinition& item, CurrentPopup current) = nullptr;
    /// Every screen folder's popups.
    const PopupList& (*GamePopups)() = nullptr;
};

/// Replaces the answers that were given before.
void LinkScreens(const ScreenLinks& links);

} // namespace Client
