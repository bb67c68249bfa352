/*
 * Passes the command line and the assets folder to `Client::Launch`.
 */
#include "client/game/launcher.h"

int main(int argumentCount, char** arguments) {
    return Client::Launch(argumentCount, arguments, VELLMOOR_ASSETS_DIR);
}
