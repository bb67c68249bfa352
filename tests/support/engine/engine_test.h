// The fixture for anything on screen: a whole application with no display, whose frames the test steps.
// A warning from Qt or QML, or an error in the log, fails the test unless the test claims it with `TakeError`.
#pragma once

#include <gmock/gmock.h>

#include <QImage>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"

void PrintTo(const QVector2D& vector, std::ostream* stream);
void PrintTo(const QString& text, std::ostream* stream);

namespace Engine {

/// Matches a `Vector2` to within a hundredth of a unit.
testing::Matcher<Vector2> IsNear(float x, float y);

class EngineTest : public testing::Test {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

protected:
    /// The screen is 1080 by 1920 units, the data folder is a fresh one, and assets come from content/.
    EngineTest();
    ~EngineTest() override;

    Application& App() const;
    /// Ends the application and starts another on the same data folder.
    void Restart();

    /// Makes an object from QML text that has no imports. Null parent: the top level of the scene.
    QQuickItem* Make(const QString& qml, QQuickItem* parent = nullptr);
    /// Adds a file to the assets, ahead of those in content/. A QML file gets the imports that `Make` gives.
    void AddAsset(const QString& fileName, const QString& text);

    void Step(int frames = 1);
    /// One frame of another length, such as those of a game at rest.
    void StepFrame(double seconds);
    /// Steps a frame as the game runs one, leaving the layout to Qt, which redoes what changed as it draws. `Step` also
    /// lays out the whole scene, so that a test can read where everything is at once; a benchmark would count that.
    void StepAsTheGame(double seconds = FrameSeconds);
    /// Steps whole frames until that much time has passed.
    void Advance(double seconds);
    /// Steps until the condition holds; false if it does not within the time.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double withinSeconds = 10);
    /// Runs before every frame, for a test that has another clock to keep in step.
    virtual void BeforeFrame(double seconds) {}

    /// The object of that name, preferring an active one. Throws when there is none.
    QQuickItem* Find(QAnyStringView name) const;
    template <class T>
    T* Find(QAnyStringView name) const {
        return RequireComponent<T>(Find(name));
    }

    // Events go through the window, in screen coordinates, so they reach whatever is on top. The gestures step frames
    // as they go and one after the release; the single events step none.
    void Click(Vector2 point);
    /// Clicks the middle of the object, and fails the test if the object is inactive.
    void Click(ObjectArg object);
    void Click(const char* name);
    void Drag(Vector2 from, Vector2 to, int frames = 8);
    void Press(Vector2 point);
    void MoveTo(Vector2 point);
    void Release();
    void TurnWheel(Vector2 point, int notches);
    void TouchDown(int finger, Vector2 point);
    void TouchMove(int finger, Vector2 point);
    void TouchUp(int finger);
    void PressBackKey();
    void TypeText(const QString& text);

    void SetMinimized(bool minimized);
    void SetFocused(bool focused);
    /// Resizes this application's window; the next one that `Restart` starts opens at the size that `OpenWindowsAt`
    /// gave last, the phone's shape of 540 by 960 until then.
    void ResizeWindow(int width, int height);
    void OpenWindowsAt(int width, int height);

    /// Draws the window. With a name, also saves the picture as screenshots/<name>.png in the build folder.
    QImage Screenshot(const QString& name = {});
    /// Lets Qt draw what the frames so far have changed, as it does once a frame is over. False when nothing had
    /// changed, and Qt drew nothing.
    bool Draw();

    /// Claims the logged errors and Qt warnings that contain the text. False when there is none.
    [[nodiscard]] bool TakeError(std::string_view text);
    /// Every line logged so far, and those of them that were warnings.
    std::vector<std::string> LogLines() const;
    std::vector<std::string> LogWarnings() const;
    /// What `Browser::Open` was given.
    const std::vector<std::string>& OpenedAddresses() const;

    /// The imports that `Make` puts in front.
    QString _imports = "import QtQuick; import Engine; ";

private:
    struct State;

    void StartApplication();

    std::unique_ptr<State> _state;
};

} // namespace Engine
