// Darkens the screen and turns a spinner while a store purchase is under way.
#pragma once

#include "client/app/singleton.h"

namespace Client {

class ILoadingIndicator {
public:
    virtual ~ILoadingIndicator() = default;

    // The calls are not counted: one hide ends any number of shows.
    virtual void ShowLoader() = 0;
    virtual void HideLoader() = 0;
};

class FullscreenLoading : public Singleton<FullscreenLoading>, public ILoadingIndicator {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(QQuickItem, bg)
    ENGINE_REFERENCE(QQuickItem, rotator)
    /// Degrees a second, counter-clockwise.
    ENGINE_PROPERTY(float, zRotateSpeed, -300)

public:
    void ShowLoader() override { SetLoading(true); }
    void HideLoader() override { SetLoading(false); }

protected:
    void Update() override;

private:
    void SetLoading(bool loading);

    bool _rotating = false;
};

} // namespace Client
