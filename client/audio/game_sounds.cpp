/*
 * Maps a sound's name to a wav file in the built content and loads it from there.
 */
#include "client/audio/game_sounds.h"

#include <QFileInfo>

#include "client/app/session/sdk_host.h"
#include "sdk/core/files/file_system.h"

namespace Client::GameSounds {

std::string Folder() {
    return Vantor::JoinPath(SdkEnvironment::Instance().BuiltinDataPath, "Sounds");
}

std::shared_ptr<const Engine::AudioClip> Find(const std::string& name) {
    const QString path = QString::fromStdString(Vantor::JoinPath(Folder(), name + ".wav"));
    // The file is checked before loading, so an unknown name gives null without reaching the
    // loader.
    if (name.empty() || !QFileInfo(path).isFile()) return nullptr;
    return Engine::AudioClip::Load(path);
}

} // namespace Client::GameSounds
