/*
 * Checks each incoming link, then either stores it or passes its query to the handler registered
 * for its host. Links come from the launch, from the Activated event and from the stored list, and
 * all go through ProcessLink. A stored link is tried again when the main scene loads, or after a
 * delay if the player was missing.
 */
#include "client/app/launch/deep_link_controller.h"

#include <QUrl>

#include "client/app/loading/scene_loader_helper.h"
#include "client/app/session/vantor_client.h"
#include "engine/platform/deep_links.h"
#include "engine/scene/scenes.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using namespace Engine;
using Vantor::CLog;

namespace {

constexpr const char* ProtocolShouldBe = "quillory";
constexpr double RetrySeconds = 5;

Ref<DeepLinkController>& Live() {
    return Service<Ref<DeepLinkController>>();
}

std::optional<std::string> FaultOf(const QUrl& url) {
    if (!url.isValid()) return url.errorString().toStdString();
    if (url.isRelative()) return "The link has no scheme";
    // A link without a query is refused even if its host has a handler, since the query is what a
    // handler is given.
    if (url.query().isEmpty()) return "The link has no query";
    return std::nullopt;
}

} // namespace

DeepLinkController* DeepLinkController::Instance() {
    return Live().Get();
}

void DeepLinkController::Awake() {
    if (Live()) return DestroyObject(this);

    Live() = this;
    DeepLinks& links = DeepLinks::Current();
    _subscriptions += links.Activated.Subscribe(this, &DeepLinkController::ProcessLink);
    _subscriptions += Scenes::Loaded().Subscribe(this, &DeepLinkController::OnSceneLoaded);
    // _canProcessNow is still false here, so a well-formed launch link is stored until
    // OnSceneLoaded reports the main scene.
    if (!links.LaunchLink.empty()) ProcessLink(links.LaunchLink);
    Scenes::KeepAcrossLoads(this);
}

void DeepLinkController::ProcessLink(const std::string& link) {
    _deeplinkURL = link;
    const QUrl url(QString::fromStdString(link));
    if (const auto fault = FaultOf(url)) return CLog::Error("Found not valid URL: {0} with error {1}", link, *fault);
    if (url.scheme() != ProtocolShouldBe) return CLog::Error("Invalid protocol: {0}", url.scheme().toStdString());

    if (!_canProcessNow) {
        CLog::Log("Cannot process deep link now, not right scene");
        _storedLinks.push_back(link);
        return;
    }
    const auto player = VantorClient::PlayerModel();
    if (!player) {
        CLog::Log("Cannot process deep link now, no PlayerModel available");
        _storedLinks.push_back(link);
        CallAfter(RetrySeconds, [this] { ProcessStoredLinks(); });
        return;
    }

    const std::string host = url.host().toStdString();
    if (!Handlers.contains(host)) return CLog::Error("No handler for: {0}", host);
    CLog::Log("Processing URL: {0}", link);
    // The query is passed on still percent-encoded, so a space arrives as %20 and decoding is up
    // to the handler.
    Handlers.at(host)(url.query(QUrl::FullyEncoded).toStdString(), *player);
}

void DeepLinkController::ProcessStoredLinks() {
    // The list is emptied before the loop because ProcessLink may append to _storedLinks again,
    // which would invalidate the iteration if it ran over the member itself.
    for (const std::string& link : std::exchange(_storedLinks, {})) ProcessLink(link);
}

void DeepLinkController::OnSceneLoaded(const std::string& name) {
    _canProcessNow = name == SceneLoaderHelper::MainScene;
    if (_canProcessNow) ProcessStoredLinks();
}

} // namespace Client
