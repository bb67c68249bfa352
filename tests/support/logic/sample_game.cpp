/*
 * Makes a TestGame on the config imported from the built content, whose archives are read from the
 * build directory.
 */
#include "tests/support/logic/sample_game.h"

#include "logic/config/build/game_content.h"
#include "sdk/core/files/file_system.h"

namespace GameLogic {

SampleGame::SampleGame() : TestGame(ImportConfig()) {}

std::string SampleGame::ContentDirectory() {
    return VELLMOOR_BUILD_DIR "/content";
}

const ConfigArchive& SampleGame::SharedArchive() {
    // Loaded on the first call and then shared by every game in the process.
    static const auto archive = ConfigArchive::FromFile(JoinPath(ContentDirectory(), GameContent::SharedArchiveFile));
    return archive;
}

const ConfigArchive& SampleGame::FullArchive() {
    static const auto archive = ConfigArchive::FromFile(JoinPath(ContentDirectory(), GameContent::FullArchiveFile));
    return archive;
}

Shared<SharedGameConfig> SampleGame::ImportConfig() {
    // Needed here because the TestGame constructor that takes a config does not start the logic.
    StartGameLogic();
    return ImportSharedConfig(SharedArchive());
}

} // namespace GameLogic
