/*
 * Chooses, creates and remembers the data folder; `SetDataFolder` must run before the other two,
 * which until then build on an empty path.
 */
#include "engine/platform/data_folder.h"

#include <QDir>
#include <QStandardPaths>

#include "engine/app/service.h"
#include "sdk/core/exceptions.h"

namespace Engine {
namespace {

struct Folders {
    std::string Data;
};

} // namespace

std::string DataFolder() {
    return Service<Folders>().Data;
}

std::string CacheFolder() {
    return DataFolder() + "/Cache";
}

void SetDataFolder(const QString& path) {
    const QDir folder(path.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : path);
    // Asked before `mkpath`, after which the folder would always exist. An existing folder keeps
    // its permissions.
    const bool isNew = !folder.exists();
    if (!QDir().mkpath(folder.absolutePath())) {
        throw Vantor::IOException("The data folder '" + folder.path().toStdString() + "' cannot be made");
    }
    // It will hold the player's credentials.
    if (isNew) QFile::setPermissions(folder.absolutePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Absolute, so a later change of working directory does not matter.
    Service<Folders>().Data = folder.absolutePath().toStdString();
}

} // namespace Engine
