// The folder in which the game keeps what must outlast a run.
#pragma once

#include <QString>
#include <string>

namespace Engine {

std::string DataFolder();
/// For what can be fetched again. Lies inside the data folder.
std::string CacheFolder();

/// Called by the application; makes the folder. An empty path means the user's standard place.
void SetDataFolder(const QString& path);

} // namespace Engine
