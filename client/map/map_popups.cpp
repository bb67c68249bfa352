#include "client/map/map_popups.h"

#include "client/ui/popups/popup_list.h"

namespace Client {

// The map opens no popup of its own yet; its hotspots' popups go here, one line each.
void RegisterMapPopups([[maybe_unused]] PopupList& popups) {}

} // namespace Client
