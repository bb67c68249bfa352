// The HUD's codex button: shown once the codex is open to the player, with a red dot while anything in it can be
// claimed. It looks again once a second.
#pragma once

#include "client/tasks_inbox/codex/codex_menu_state.h"
#include "client/ui/buttons/red_dot_indicator.h"

namespace Client {

class CodexMenuButton : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(QQuickItem, container)
    ENGINE_REFERENCE(Client::RedDotIndicator, redDotIndicator)

public:
    static constexpr float PollSeconds = 1;

    void Check();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    float _timeSinceLastPoll = 0;
    MergeChains _allMergeChains;
};

} // namespace Client
