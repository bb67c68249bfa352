/*
 * Prepares a view test by setting up the game, adding the client import and installing English
 * texts, which the first test reads and later ones share.
 */
#include "tests/support/client/view_test.h"

#include "client/game/game_setup.h"
#include "client/ui/texts/loc_man.h"
#include "logic/config/build/text_sheets.h"

namespace Client {

ViewTest::ViewTest() {
    SetUpGame();
    _imports += "import Client; ";

    static const auto english = Vantor::MakeShared<Vantor::LocalizationLanguage>(
        GameLogic::ReadTextSheets(VELLMOOR_SOURCE_DIR "/content/texts").at(0));
    LocMan::UseLanguage(english);
}

} // namespace Client
