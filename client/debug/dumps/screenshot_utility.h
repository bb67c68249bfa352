// A key that saves what the screen shows, without the objects that are not to be in the picture: into the folder
// "Screenshots" of the current directory, named after the local time to the second.
//
//     Item { ScreenshotUtility { screenshotKey: 112; objectsToHide: [debugOverlay] } }
#pragma once

#include <QDateTime>

#include "engine/scene/component.h"
#include "engine/scene/property.h"

namespace Client {

class ScreenshotUtility : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The key's code: for a letter or a digit, its character's, as the developer hotkeys name them.
    ENGINE_PROPERTY(int, screenshotKey, 0)
    /// How many times larger than the screen the picture is.
    ENGINE_PROPERTY(int, superSize, 1)
    ENGINE_REFERENCES(QQuickItem, objectsToHide)
    ENGINE_REFERENCES(QQuickItem, uiCanvasesToHide)
    /// Set to take a picture after the next updates.
    ENGINE_PROPERTY(bool, captureScreenshot, false)

public:
    static constexpr double RestoreSeconds = 0.1;

    /// "yyyyMMddTHHmmss.png": two pictures in one second share a name, and the second replaces the first.
    static std::string FileName(const QDateTime& localTime);
    /// The folder "Screenshots" of the current directory.
    static std::string Folder();

    void RequestScreenshot() { _captureScreenshot = true; }
    Engine::Routine TakeScreenshot();
    void SetObjectsActive(bool state);

protected:
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool _keyWentDown = false;
};

} // namespace Client
