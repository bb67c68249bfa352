#pragma once

namespace Client {

class PopupList;

void RegisterAccountPopups(PopupList& popups);

} // namespace Client
