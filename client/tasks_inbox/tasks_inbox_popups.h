// The popups of the task lists (the merge goals of the map and the daily to-do list) and of the codex.
#pragma once

namespace Client {

class PopupList;

void RegisterTasksInboxPopups(PopupList& popups);

} // namespace Client
