// Which of the dialogue's click catchers take the taps: all of them over the whole screen, only those of the dialogue's
// own area, or none. While the whole screen is caught, the house map's camera and its taps are held back.
#pragma once

#include "client/app/screen/click_blocker.h"
#include "logic/player/story/dialog_enums.h"

namespace Client {

struct DialogueInputBlockers {
    Engine::Ref<ClickBlocker> Fullscreen;
    Engine::Ref<ClickBlocker> LowerDialog;
    Engine::Ref<ClickBlocker> CompactDialog;
    Engine::Ref<ClickBlocker> Skip;
};

class DialogueInputBlocking {
public:
    explicit DialogueInputBlocking(const DialogueInputBlockers& blockers) : _blockers(blockers) {}

    /// Every tap reaches the dialogue, and nothing else.
    void LimitInputsToDialog();
    /// Only taps on the dialogue's own area reach it: the lower part of the full view, or the banner of the others.
    void AllowInputToOtherParts(GameLogic::DialogMode mode);
    /// The camera keeps the block that it starts with until the first dialogue has ended, hence `allowCamera`.
    void DisableInputBlocking(bool allowCamera = true);

    /// Whether the house map is to ignore its taps.
    bool IsWorldInputBlocked() const { return _useInputBlockingBackLayer; }

private:
    void SetActive(const Engine::Ref<ClickBlocker>& blocker, bool active) const;
    void SetCameraBlocked(bool blocked) const;

    const DialogueInputBlockers& _blockers;
    bool _useInputBlockingBackLayer = false;
};

} // namespace Client
