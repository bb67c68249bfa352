// The popups of offers.
#pragma once

namespace Client {

class PopupList;

void RegisterOffersPopups(PopupList& popups);

} // namespace Client
