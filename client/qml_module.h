// The client's components and QML files, as `import Client` sees them.
#pragma once

namespace Client {

/// Call before the `Engine::Application` is made. The build generates the definition.
void RegisterQmlModule();

} // namespace Client
