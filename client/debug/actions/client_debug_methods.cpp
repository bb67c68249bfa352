#include "client/debug/actions/debug_method.h"
#include "client/story/video/video_controller.h"

namespace Client {

namespace {

void ListVideoDebugMethods(DebugMethodList& methods) {
    methods.Instance("DEBUG_PlayViaAddressable", &VideoController::DEBUG_PlayViaAddressable,
                     {.category = ActionCategory::General, .name = "Play Intro (movie) Addressable"});
    methods.Instance("DEBUG_Play", &VideoController::DEBUG_Play,
                     {.category = ActionCategory::General, .name = "Play Intro (movie)"});
}

} // namespace

// A folder with developer actions adds one line here, at the end: stored menus list the actions in this order.
void ListClientDebugMethods(DebugMethodList& methods) {
    ListVideoDebugMethods(methods);
}

} // namespace Client
