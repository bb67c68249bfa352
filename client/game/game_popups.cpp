// Gathers the popup list of each screen folder. A new screen folder adds its list here; a new popup of a folder goes
// into that folder's list.
#include "client/account/account_popups.h"
#include "client/account/rating/rating_popups.h"
#include "client/account/terms/terms_popups.h"
#include "client/board/popups/board_popups.h"
#include "client/debug/popups/debug_popups.h"
#include "client/events/cleanup/cleanup_popups.h"
#include "client/events/event_popups.h"
#include "client/game/screen_links.h"
#include "client/map/map_popups.h"
#include "client/qml_module.h"
#include "client/shop/offers/offers_popups.h"
#include "client/shop/popup/shop_popups.h"
#include "client/tasks_inbox/tasks_inbox_popups.h"
#include "client/ui/hud/hud_popups.h"
#include "client/ui/popups/message_popups.h"
#include "client/ui/popups/popup_list.h"

namespace Client {

const PopupList& ScreenPopups() {
    static const PopupList popups = [] {
        PopupList list(Module());
        RegisterMessagePopups(list);
        RegisterHudPopups(list);
        RegisterBoardPopups(list);
        RegisterEventPopups(list);
        RegisterMapPopups(list);
        RegisterShopPopups(list);
        RegisterOffersPopups(list);
        RegisterTasksInboxPopups(list);
        RegisterCleanupPopups(list);
        RegisterAccountPopups(list);
        RegisterTermsPopups(list);
        RegisterRatingPopups(list);
        RegisterDebugPopups(list);
        return list;
    }();
    return popups;
}

} // namespace Client
