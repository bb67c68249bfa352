#include "client/story/dialogue/layout_event_tracks.h"

namespace Client::LayoutEventTracks {

using Event = GameLogic::DialogLayoutEvent;

std::optional<const char*> TrackOf(Event event) {
    switch (event) {
        case Event::LeftCharacterAppear:
        case Event::LeftCharacterAppearListening:
        case Event::LeftCharacterAppearSpeaking:
        case Event::LeftCharacterDisappear: return LeftCharacterAppearTrack;
        case Event::LeftCharacterListening:
        case Event::LeftCharacterSpeaking: return LeftCharacterTrack;
        case Event::RightCharacterAppear:
        case Event::RightCharacterAppearListening:
        case Event::RightCharacterAppearSpeaking:
        case Event::RightCharacterDisappear: return RightCharacterAppearTrack;
        case Event::RightCharacterListening:
        case Event::RightCharacterSpeaking: return RightCharacterTrack;
        case Event::SpeechBubbleAppearLeft:
        case Event::SpeechBubbleAppearRight:
        case Event::SpeechBubbleDisappearLeft:
        case Event::SpeechBubbleDisappearRight:
        case Event::SpeechBubbleNext: return SpeechBubbleTrack;
        default: return std::nullopt;
    }
}

} // namespace Client::LayoutEventTracks
