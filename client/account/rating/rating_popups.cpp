#include "client/account/rating/rating_popups.h"

#include "client/ui/popups/popup_list.h"

namespace Client {

void RegisterRatingPopups(PopupList& popups) {
    // One template, an instance for each question.
    popups.Add(MenuTags::ratingPopupMenuTag, "rating_popup");
    popups.Add(MenuTags::feedbackPopupMenuTag, "rating_popup");
}

} // namespace Client
