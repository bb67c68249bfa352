/*
 * Both routines poll VantorClient::PlayerModel() without a time limit, so a caller stays suspended
 * for as long as no session begins.
 */
#include "client/app/session/vantor_utilities.h"

#include "client/app/session/vantor_client.h"

namespace Client::VantorUtilities {

Engine::Routine AwaitPlayer(float pollSeconds) {
    while (!VantorClient::PlayerModel()) co_await Engine::WaitSeconds(pollSeconds);
}

Engine::Routine AwaitPlayer() {
    do {
        co_await Engine::EndOfFrame();
    } while (!VantorClient::PlayerModel());
}

} // namespace Client::VantorUtilities
