/*
 * Finds objects of the running scene by polling for their names. The object and transform waits
 * differ only in their lookup and share the loop of `WaitFor`; the dialogue helpers chain them. A
 * routine hands its find back through the shared holder that the caller passed in, and reports a
 * timeout by throwing, which ends the test that awaits it.
 */
#include "client/debug/tests/base_test.h"

#include "client/debug/tests/test_recorder.h"
#include "client/story/dialogue_runner.h"
#include "engine/frame/frame_clock.h"
#include "engine/scene/lookup.h"
#include "engine/scene/object.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"

namespace Client {

using Vantor::Format;

QQuickItem* TransformExtensions::FindFirstOrNull(QQuickItem* object,
                                                 const std::function<bool(QQuickItem*)>& predicate) {
    // Also covers a parent destroyed during a wait: its QPointer turns null, each further lookup
    // finds nothing, and the wait runs into its timeout.
    if (!object) return nullptr;
    if (predicate(object)) return object;
    // Depth first: for A with children B and D, where B holds C, the order is A, B, C, D, so a
    // deep match under B wins over D.
    for (QQuickItem* child : Engine::ChildrenOf(object)) {
        if (QQuickItem* found = FindFirstOrNull(child, predicate)) return found;
    }
    return nullptr;
}

// The arguments are taken by value because the routine outlives the call that made it; references
// to temporaries would dangle after the first wait. The lookup comes before the time check, so
// even a timeout of 0 gets one try. With 20000 ms and a poll of 1000 ms it looks at about 0, 1, 2
// and so on up to 20 seconds, then throws.
Engine::Routine BaseTest::WaitFor(std::function<QQuickItem*()> lookup, std::string kind, std::string id, int timeoutMs,
                                  Found<QQuickItem> result) {
    const double startedAt = Engine::Time::RealNow();
    for (;;) {
        Log("Waiting for " + kind + ": " + id);
        if (QQuickItem* found = lookup()) {
            Log("Found " + kind + ": " + id);
            *result = found;
            co_return;
        }
        const double elapsedMs = (Engine::Time::RealNow() - startedAt) * 1000;
        if (elapsedMs >= timeoutMs) {
            // The choice rests on the exact word that `WaitForTransform` passes as the kind; any
            // other kind gets the second wording.
            const char* pattern = kind == "Transform" ? "No transform with ID: {0} was found within timeout: {1} ms"
                                                      : "No object with ID: {0} was found within timeout: {1} ms";
            throw Vantor::TimeoutException(Format(pattern, id, timeoutMs));
        }
        co_await Engine::WaitRealSeconds(PollMs / 1000.0);
    }
}

Engine::Routine BaseTest::WaitForObject(std::string id, int timeoutMs, Found<QQuickItem> result) {
    auto lookup = [id] { return Engine::FindObject(QString::fromStdString(id), Engine::Search::Active); };
    co_await WaitFor(std::move(lookup), "GameObject", id, timeoutMs, std::move(result));
}

Engine::Routine BaseTest::WaitForTransform(QPointer<QQuickItem> parent, std::string id, int timeoutMs,
                                           Found<QQuickItem> result) {
    // The lambda holds the QPointer itself, not the bare pointer, so every poll sees whether the
    // parent still exists.
    auto lookup = [parent, name = QString::fromStdString(id)]() -> QQuickItem* {
        return TransformExtensions::FindFirstOrNull(parent,
                                                    [&](QQuickItem* item) { return item->objectName() == name; });
    };
    co_await WaitFor(std::move(lookup), "Transform", id, timeoutMs, std::move(result));
}

// Each of the two waits has its own timeout, so a failure can take up to about 40 seconds. The
// interface must be active, but the object below it need not be: finding it does not prove that a
// player sees it.
Engine::Routine BaseTest::FindFromEngineUI(std::string name, Found<QQuickItem> result) {
    const Found<QQuickItem> interface = Finding<QQuickItem>();
    co_await WaitForObject(DialogueInterfaceName, LookupTimeoutMs, interface);
    co_await WaitForTransform(*interface, std::move(name), LookupTimeoutMs, std::move(result));
}

Engine::Routine BaseTest::FindDialogueRunner(Found<DialogueRunner> result) {
    const Found<QQuickItem> system = Finding<QQuickItem>();
    co_await WaitForObject(DialogueSystemName, LookupTimeoutMs, system);
    // The holder can be empty again if the object was destroyed after it was found; that case and
    // a missing component end in the same exception.
    auto* runner = *system ? Engine::GetComponent<DialogueRunner>(system->data()) : nullptr;
    if (!runner) throw Vantor::InvalidOperationException("No DialogueRunner script was found");
    *result = runner;
}

void BaseTest::TakeScreenshot(const std::string& name) {
    EventRecorder.TakeScreenshot(name);
}

void BaseTest::Log(std::string message) {
    EventRecorder.Log(std::move(message));
}

} // namespace Client
