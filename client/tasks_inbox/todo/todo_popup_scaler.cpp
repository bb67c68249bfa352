#include "client/tasks_inbox/todo/todo_popup_scaler.h"

#include "engine/app/screen.h"
#include "sdk/core/logging/clog.h"

namespace Client {

void ToDoPopupScaler::Start() {
    const float aspect = Engine::Screen::Aspect();
    if (aspect >= 1) return;

    Vantor::CLog::Log("<<<<<<< aspect: {0}", aspect);
    // Only that very shape: a screen just beside it keeps the list as it is.
    if (aspect == _aspectRatioThreshold) Engine::SetLocalScale(Object(), TabletScale);
}

} // namespace Client
