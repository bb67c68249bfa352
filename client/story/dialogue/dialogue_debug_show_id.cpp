/*
 * Looks for the dialogue runner on each update until one exists, then subscribes once and writes
 * each new line's id into the label.
 */
#include "client/story/dialogue/dialogue_debug_show_id.h"

#include "client/story/dialogue_runner.h"

namespace Client {

void DialogueDebugShowId::Update() {
    if (_initialized) return;
    DialogueRunner* runner = DialogueRunner::Instance();
    if (!runner) return;

    _changes = runner->DialogueChanged.Subscribe([this](GameLogic::DialogItemId id) {
        if (_label) _label->SetText(QString::fromStdString(id.ToString()));
    });
    _initialized = true;
}

} // namespace Client
