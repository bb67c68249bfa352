/*
 * Finds the shared config archive on disk and imports it without a server connection.
 * `LoadLocalConfig` runs `InitializeVantor` before the import, so callers need no setup of their
 * own.
 */
#include "client/debug/dumps/editor_config_extensions.h"

#include <QCoreApplication>
#include <QDir>

#include "client/app/session/sdk_host.h"
#include "logic/config/build/game_content.h"
#include "logic/config/shared_game_config.h"
#include "logic/game_logic.h"
#include "sdk/config/archive/config_archive.h"
#include "sdk/connection/connection_types.h"
#include "sdk/core/files/file_system.h"

namespace Client::EditorConfigExtensions {

using namespace Vantor;

namespace {

bool initialized = false;

std::string ContentFolder() {
    // The SDK's configured path comes first, then the environment variable, then "../content"
    // relative to the executable's folder. That last default applies only while the variable is
    // unset.
    const std::string& builtin = SdkEnvironment::Instance().BuiltinDataPath;
    if (!builtin.empty()) return builtin;
    const QString beside = QCoreApplication::applicationDirPath() + "/../content";
    return QDir::cleanPath(qEnvironmentVariable("VELLMOOR_CONTENT_DIR", beside)).toStdString();
}

} // namespace

std::string ConfigLocation() {
    return JoinPath(ContentFolder(), GameLogic::GameContent::SharedArchiveFile);
}

void InitializeVantor() {
    if (initialized) return;
    GameLogic::InitializeGameLogic({.RegisterTypes = RegisterConnectionTypes});
    // Set after the call, so an initialization that throws is tried again next time.
    initialized = true;
}

bool IsInitialized() {
    return initialized;
}

Shared<GameLogic::SharedGameConfig> LoadLocalConfig(const std::string& location) {
    InitializeVantor();
    return GameLogic::ImportSharedConfig(ConfigArchive::FromFile(location));
}

} // namespace Client::EditorConfigExtensions
