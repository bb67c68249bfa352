// The base of the tests that run inside the game: they wait for named objects of the scene to appear and use them as
// a player would, and record what they saw. Every wait is a routine of the runner.
#pragma once

#include <QPointer>
#include <QQuickItem>
#include <functional>
#include <memory>
#include <string>

#include "engine/frame/routine.h"

namespace Client {

class DialogueRunner;
class TestRecorder;

/// What a wait found; empty until it has.
template <class T>
using Found = std::shared_ptr<QPointer<T>>;

template <class T>
Found<T> Finding() {
    return std::make_shared<QPointer<T>>();
}

namespace TransformExtensions {

/// The object itself, then each child with its whole subtree before the next child.
QQuickItem* FindFirstOrNull(QQuickItem* object, const std::function<bool(QQuickItem*)>& predicate);

} // namespace TransformExtensions

class BaseTest {
public:
    static constexpr int LookupTimeoutMs = 20'000;
    static constexpr int PollMs = 1'000;

    explicit BaseTest(TestRecorder& eventRecorder) : EventRecorder(eventRecorder) {}
    virtual ~BaseTest() = default;

    /// The step under way, which a failure names.
    const std::string& CurrentStep() const { return _step; }

protected:
    /// The object of the dialogues, which holds their runner.
    static constexpr const char* DialogueSystemName = "DialogSystem";
    /// The interface of the dialogues, below which their buttons lie.
    static constexpr const char* DialogueInterfaceName = "DialogueUI";

    Engine::Routine FindDialogueRunner(Found<DialogueRunner> result);
    Engine::Routine FindFromEngineUI(std::string name, Found<QQuickItem> result);
    /// The first object named `id` in the parent's subtree, the parent included, active or not.
    Engine::Routine WaitForTransform(QPointer<QQuickItem> parent, std::string id, int timeoutMs,
                                     Found<QQuickItem> result);
    /// The active object named `id`.
    Engine::Routine WaitForObject(std::string id, int timeoutMs, Found<QQuickItem> result);

    void TakeScreenshot(const std::string& name);
    void Log(std::string message);
    void Step(std::string name) { _step = std::move(name); }

    TestRecorder& EventRecorder;

private:
    Engine::Routine WaitFor(std::function<QQuickItem*()> lookup, std::string kind, std::string id, int timeoutMs,
                            Found<QQuickItem> result);

    std::string _step = "Start";
};

} // namespace Client
