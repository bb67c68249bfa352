// The kit's components and QML files, as `import Kit` sees them (and `import Client`, which stands on it).
#pragma once

namespace Engine {
class QmlModule;
}

namespace Kit {

/// Call before the `Engine::Application` is made. The build generates the definition.
void RegisterQmlModule();

/// The kit's templates and the engine's: the only ones that the kit's code can find by name.
const Engine::QmlModule& Module();

} // namespace Kit
