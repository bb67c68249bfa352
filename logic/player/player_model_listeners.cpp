/*
 * Supplies one shared listener of each kind that does nothing, created on first use and kept until
 * the program ends.
 */
#include "logic/player/player_model_listeners.h"

namespace GameLogic {

IPlayerModelClientListener& IPlayerModelClientListener::Empty() {
    static IPlayerModelClientListener listener;
    return listener;
}

IPlayerModelServerListener& IPlayerModelServerListener::Empty() {
    static IPlayerModelServerListener listener;
    return listener;
}

} // namespace GameLogic
