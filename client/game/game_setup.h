// The first thing that the game, and every test of its views, does: it makes the screens known to QML and gives the
// session the screens' answers.
#pragma once

namespace Client {

/// Only the first call counts.
void SetUpGame();

} // namespace Client
