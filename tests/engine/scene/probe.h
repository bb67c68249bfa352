// A component that writes its life into a journal, and can be told to act at one point of it.
#pragma once

#include "tests/support/engine/engine_test.h"

namespace Engine {

using Journal = std::vector<std::string>;

// Turns each callback into a line made of the object's name and an event word, such as "a awake".
// An action is looked up by the same word, so a key that matches no event never runs.
class Probe : public Component {
public:
    explicit Probe(std::shared_ptr<Journal> journal, std::map<std::string, std::function<void(Probe&)>> actions = {})
        : _journal(std::move(journal)), _actions(std::move(actions)) {}

protected:
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationFocus(bool hasFocus) override { Note(hasFocus ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Note("quit"); }

private:
    void Note(const std::string& event) {
        // Written before the action runs, so whatever the action sets off appears after its cause,
        // and the note stays even if the action throws.
        _journal->push_back(NameOf(this) + " " + event);
        if (_actions.contains(event)) _actions.at(event)(*this);
    }

    // Shared with the fixture, so a probe that outlives the fixture's member can still note its
    // end.
    std::shared_ptr<Journal> _journal;
    std::map<std::string, std::function<void(Probe&)>> _actions;
};

class ProbeTest : public EngineTest {
protected:
    // Probes made here write to one journal, which gives the order between objects.
    Probe* Watch(ObjectArg object, std::map<std::string, std::function<void(Probe&)>> actions = {}) {
        return AddComponent<Probe>(object, _journal, std::move(actions));
    }

    /// What happened since the last call.
    Journal News() { return std::exchange(*_journal, {}); }

    std::shared_ptr<Journal> _journal = std::make_shared<Journal>();
};

} // namespace Engine
