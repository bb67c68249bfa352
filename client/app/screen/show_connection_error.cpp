/*
 * Checks the connection in every frame and scales an indicator in or out as its health changes.
 * Update does nothing while a transition runs, so a change in that half second is acted on only
 * after it ends.
 */
#include "client/app/screen/show_connection_error.h"

#include "client/app/session/vantor_client.h"
#include "engine/tween/item_tweens.h"
#include "sdk/connection/supervisor/vantor_connection.h"

namespace Client {

using namespace Engine;

namespace {

constexpr float TransitionSeconds = 0.5f;

bool IsConnectionUnhealthy() {
    const auto connection = VantorClient::Connection();
    const auto* connected = connection ? connection->State().As<Vantor::Connected>() : nullptr;
    // No connection, or a state other than Connected, counts as not unhealthy, so a sign on show
    // is then hidden.
    return connected && !connected->IsHealthy;
}

} // namespace

void ShowConnectionError::Start() {
    SetActive(_connectionErrorIndicator, false);
}

void ShowConnectionError::Update() {
    if (_isAnimationTransitionGoingOn) return;

    if (IsConnectionUnhealthy()) {
        // The count is reset only when the sign is hidden, so separate short spells add up. With a
        // limit of 15, the sixteenth unhealthy frame brings up the sign.
        if (++_problematicFramesCount > ProblemLimit && !_isShowingError) Animate(/*show=*/true);
    } else if (_isShowingError) {
        Animate(/*show=*/false);
        _problematicFramesCount = 0;
    }
}

void ShowConnectionError::Animate(bool show) {
    _isShowingError = show;
    _isAnimationTransitionGoingOn = true;
    // The indicator must be active while it shrinks too; the completion callback switches it off
    // after hiding.
    SetActive(_connectionErrorIndicator, true);
    SetLocalScale(_connectionErrorIndicator, show ? 0.0f : 1.0f);
    TweenLocalScale(_connectionErrorIndicator, show ? 1.0f : 0.0f, TransitionSeconds)
        .SetEase(Ease::InOutSine)
        .SetOwner(this)
        .OnComplete([this, show] {
            _isAnimationTransitionGoingOn = false;
            SetActive(_connectionErrorIndicator, show);
        });
}

} // namespace Client
