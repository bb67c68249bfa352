// One of the three ways of showing a line: the full conversation, the banner and the text messages. The dialogue
// runner tells the view of the current line what to show; the view decides how.
#pragma once

#include <string>

#include "logic/player/story/dialog_enums.h"

namespace Client {

using GameLogic::DialogCharacterState;
using GameLogic::DialogCharacterType;
using GameLogic::DialogLayoutEvent;

/// `Visible` is never set: a shown dialogue stays `TransitionIn` until it is hidden.
enum class DialogState : int32_t { None = 0, TransitionIn = 1, Visible = 2, TransitionOut = 3, Hidden = 4 };

class IDialogueRunner {
public:
    virtual ~IDialogueRunner() = default;

    virtual void ShowDialog() = 0;
    virtual void HideDialog() = 0;
    /// Whether the view can move on now.
    virtual bool ReadyForNextEvent() const = 0;
    virtual void HandleDialogLayoutEvent(DialogLayoutEvent handleEvent) = 0;
    virtual void ChangeLeftCharacterIfNeeded(DialogCharacterType wantedCharacter) = 0;
    virtual void ChangeRightCharacterIfNeeded(DialogCharacterType wantedCharacter) = 0;
    /// `NoChange` leaves the picture as it is.
    virtual void ChangeLeftCharacterState(DialogCharacterState state) = 0;
    virtual void ChangeRightCharacterState(DialogCharacterState state) = 0;
    virtual void SetSpeechBubbleText(const std::string& text) = 0;
    /// For a line whose text is to follow the view's own transition.
    virtual void SetSpeechBubbleTextInAnimationEvent(const std::string& text) = 0;
};

} // namespace Client
