/*
 * Puts text into a label and leaves showing and hiding it to a transition; a replacement sets the
 * new text once the old has disappeared.
 */
#include "client/ui/transitions/animated_text.h"

namespace Client {

void AnimatedText::Appear(QAnyStringView contents, ITransition::Callback onComplete) {
    _textContent->SetText(contents);
    _transition->Appear(std::move(onComplete));
}

void AnimatedText::Disappear(ITransition::Callback onComplete) {
    _transition->Disappear(std::move(onComplete));
}

void AnimatedText::Replace(QAnyStringView newContents, ITransition::Callback onComplete) {
    // The text is copied, since a view may not outlast the wait.
    Disappear([self = Engine::Ref(this), contents = newContents.toString(), onComplete = std::move(onComplete)] {
        if (self) self->Appear(contents, onComplete);
    });
}

} // namespace Client
