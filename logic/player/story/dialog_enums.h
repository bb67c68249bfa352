// How a line of dialogue is staged: in which view, by whom, with what face, and how they come and go.
#pragma once

#include "sdk/core/enum.h"

namespace GameLogic {

VANT_ENUM(DialogMode, None = 0, GenericDialog = 1, CompactDialog = 2, SMS = 3);

// Zero is `NoChange`, not `None`, so a line that names no character is distinct from one that asks
// for none. Code that tests for an absent character must not compare with zero.
VANT_ENUM(DialogCharacterType,
    NoChange = 0,
    None = 1,
    Grandma = 2,
    Olvyn = 3,
    Kestin = 4,
    AntiqueDealer = 5,
    Borrel = 6,
    Wendrick = 7,
    Dog = 8,
    Lioma = 9,
    Pelsa = 10,
    Phone = 11);

// Has no `None`: a state left out of a line is `NoChange`, while `Default` has to be given
// explicitly.
VANT_ENUM(DialogCharacterState,
    NoChange = 0,
    Default = 1,
    Worried = 2,
    Surprised = 3,
    Frustrated = 4,
    Thinking = 5,
    Encouraging = 6,
    Doubtful = 7,
    Joyous = 8,
    Charming = 9,
    Relaxed = 10,
    Annoyed = 11,
    Discouraged = 12,
    Calling = 13,
    Talking = 14);

// A line holds a list of these, so one line can combine several, such as events for both sides.
VANT_ENUM(DialogLayoutEvent,
    None = 0,
    LeftCharacterAppear = 1,
    LeftCharacterAppearSpeaking = 2,
    LeftCharacterAppearListening = 3,
    LeftCharacterDisappear = 4,
    LeftCharacterSpeaking = 5,
    LeftCharacterListening = 6,
    RightCharacterAppear = 7,
    RightCharacterAppearSpeaking = 8,
    RightCharacterAppearListening = 9,
    RightCharacterDisappear = 10,
    RightCharacterSpeaking = 11,
    RightCharacterListening = 12,
    SpeechBubbleAppearLeft = 13,
    SpeechBubbleDisappearLeft = 14,
    SpeechBubbleAppearRight = 15,
    SpeechBubbleDisappearRight = 16,
    SpeechBubbleNext = 17,
    WaitForAnimationsToComplete = 18,
    LeftSMS = 19,
    RightSMS = 20);

} // namespace GameLogic
