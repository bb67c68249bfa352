// A scene is a template that fills the screen. Loading one destroys every object that was not told to persist.
#pragma once

#include <QAnyStringView>
#include <memory>
#include <string>

#include "engine/scene/ref.h"
#include "sdk/core/events/event.h"

namespace Engine {

/// How far a background load has come.
struct SceneLoad {
    float Progress = 0;
    /// Also set when the load failed, or gave way to a later one.
    bool IsDone = false;
};

namespace Scenes {

/// At once, or at the end of the frame when asked from inside one. Of several requests the last wins.
void Load(QAnyStringView name);
/// Compiles the scene on another thread while frames go on, and then loads it at the end of a frame.
std::shared_ptr<const SceneLoad> LoadInBackground(QAnyStringView name);

/// Empty before the first load.
std::string CurrentName();
QQuickItem* Root();
/// Raised with the scene's name after its wakes and before its starts.
Vantor::Event<const std::string&>& Loaded();

/// Moves the object to the top level, over the scene, and lets it survive loads. It must be declared in the scene's
/// own file or come from a template file, since its bindings need the document that it was made from.
void KeepAcrossLoads(ObjectArg object);

/// While one exists, `Load` waits for the end of a frame. The engine holds one around every call into the game.
class Deferral {
public:
    Deferral();
    ~Deferral();
    Deferral(const Deferral&) = delete;
    Deferral& operator=(const Deferral&) = delete;
};

/// The last step of a frame.
void RunPendingLoad();
/// Destroys every object, the persistent ones too.
void UnloadEverything();

} // namespace Scenes
} // namespace Engine
