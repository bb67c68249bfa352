// Pops up a sign while the connection is up but unhealthy. An error that breaks it leads to the start scene instead.
#pragma once

#include "engine/scene/component.h"

namespace Client {

class ShowConnectionError : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(QQuickItem, connectionErrorIndicator)

public:
    /// So many unhealthy frames pass unremarked. They need not be in a row.
    static constexpr int ProblemLimit = 15;

protected:
    void Start() override;
    void Update() override;

private:
    void Animate(bool show);

    bool _isShowingError = false;
    bool _isAnimationTransitionGoingOn = false;
    int _problematicFramesCount = 0;
};

} // namespace Client
