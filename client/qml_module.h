// The client's components and QML files, as `import Client` sees them, with the kit's below them.
#pragma once

namespace Engine {
class QmlModule;
}

namespace Client {

/// Call before the `Engine::Application` is made. The build generates the definition.
void RegisterQmlModule();

/// Every template of the game.
const Engine::QmlModule& Module();

} // namespace Client
