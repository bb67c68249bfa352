#include "client/debug/actions/debug_method.h"
#include "client/story/video/video_controller.h"
#include "client/tasks_inbox/web/web_view_popup.h"

namespace Client {

namespace {

void ListVideoDebugMethods(DebugMethodList& methods) {
    methods.Instance("DEBUG_PlayViaAddressable", &VideoController::DEBUG_PlayViaAddressable,
                     {.category = ActionCategory::General, .name = "Play Intro (movie) Addressable"});
    methods.Instance("DEBUG_Play", &VideoController::DEBUG_Play,
                     {.category = ActionCategory::General, .name = "Play Intro (movie)"});
}

void ListWebViewDebugMethods(DebugMethodList& methods) {
    methods.Static<WebViewPopup>("DEBUG_ShowNewsFeed", &WebViewPopup::DEBUG_ShowNewsFeed,
                                 {.category = ActionCategory::Views, .name = "Show the news feed"});
}

} // namespace

// A folder with developer actions adds one line here, at the end: stored menus list the actions in this order.
void ListClientDebugMethods(DebugMethodList& methods) {
    ListVideoDebugMethods(methods);
    ListWebViewDebugMethods(methods);
}

} // namespace Client
