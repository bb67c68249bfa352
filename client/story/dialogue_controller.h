// What the story asks of the dialogues: start one, learn when it is over, move it on.
#pragma once

#include <string_view>

namespace GameLogic {
struct StoryElementInfo;
}

namespace Client {

class IDialogueController {
public:
    virtual ~IDialogueController() = default;

    /// Whether the dialogue last started has been played to its end (or ended early). False before the first one ends,
    /// and from the moment another starts.
    virtual bool IsDialogCompleted() const = 0;
    /// A dialogue is on screen and not yet completed.
    virtual bool IsDialogueShown() const = 0;
    /// A dialogue is on screen or waits for its start delay, and is not yet completed.
    virtual bool IsDialogueUpOrDue() const = 0;
    /// The dialogue that is up or due, as `IsDialogueUpOrDue` says, is this one.
    virtual bool IsUpOrDue(std::string_view storyDefinitionId) const = 0;
    /// This dialogue is the one last started, and the player has read it to its end: its last line was left, or it was
    /// skipped. One that another dialogue replaced, that the board's change cut or that its step ended was not read.
    virtual bool WasReadToItsEnd(std::string_view storyDefinitionId) const = 0;
    /// Replaces a dialogue that is running or waiting, without reporting it.
    virtual void StartPlaybackOf(const GameLogic::StoryElementInfo& storyDefinition, float startDelay) = 0;
    /// A lesson's line, which speaks of what the hand beside it shows: its last line stays up, with no arrow to tap it
    /// away, until `EndIfPlaying` ends it with its step, and comes back with the hand after a visit to the house or
    /// another line. Started while it is up, it stays as it is.
    virtual void StartLessonOf(const GameLogic::StoryElementInfo& storyDefinition, float startDelay) = 0;
    /// Hides the current view and reports the dialogue as finished.
    virtual void HideDialog() = 0;
    /// Moves on to the next line in the next frame.
    virtual void NextStep() = 0;
    /// Ends the dialogue as its last line would, when it is this one and has not ended: a prompt ends with its step.
    virtual void EndIfPlaying(std::string_view storyDefinitionId) = 0;
};

} // namespace Client
