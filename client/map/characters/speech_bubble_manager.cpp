#include "client/map/characters/speech_bubble_manager.h"

#include "client/map/characters/map_character_controller.h"
#include "engine/app/screen.h"

namespace Client {

using namespace Engine;

void SpeechBubbleManager::Start() {
    _singleton = this;
    _screenChanged = Screen::Changed().Subscribe([this] { _screenHasChanged = true; });
}

void SpeechBubbleManager::Update() {
    if (!std::exchange(_screenHasChanged, false)) return;

    // The limits of a bubble are worked out when it is aimed, and a window of another shape moves the screen's
    // corners: each bubble shown is aimed again, so that it stays on the screen.
    const Vector2 topLeft = WorldPosition(_topLeftBoundary);
    const Vector2 bottomRight = WorldPosition(_botRightBoundary);
    for (const auto& [id, bubble] : _currentSpeechBubbles) {
        if (bubble) bubble->SetTarget(bubble->Target(), topLeft, bottomRight);
    }
}

SpeechBubbleFollower* SpeechBubbleManager::SetFollowingSpeechBubble(QQuickItem* target, const std::string& id) {
    const Vector2 topLeft = WorldPosition(_topLeftBoundary);
    const Vector2 bottomRight = WorldPosition(_botRightBoundary);
    if (SpeechBubbleFollower* shown = Find(id)) {
        shown->SetTarget(target, topLeft, bottomRight);
        return shown;
    }

    SpeechBubbleFollower* bubble = nullptr;
    if (!_freeSpeechBubbles.empty()) {
        bubble = _freeSpeechBubbles.back();
        _freeSpeechBubbles.pop_back();
    } else {
        if (_usedSpeechBubbles.empty()) _usedSpeechBubbles.reserve(InitialCapacity);
        bubble = Instantiate<SpeechBubbleFollower>(_bubbleToClone.Get(), Object());
        _usedSpeechBubbles.emplace_back(bubble);
    }

    SetParent(bubble, Object(), Keep::Local);
    SetActive(bubble, true);
    SetLocalScale(bubble, 1);
    bubble->SetTarget(target, topLeft, bottomRight);
    _currentSpeechBubbles[id] = bubble;
    bubble->TransitionIn();
    return bubble;
}

void SpeechBubbleManager::RemoveFollowingSpeechBubble(const std::string& id) {
    const auto found = _currentSpeechBubbles.find(id);
    if (found == _currentSpeechBubbles.end()) return;

    const Ref<SpeechBubbleFollower> bubble = found->second;
    _currentSpeechBubbles.erase(found);
    if (!bubble) return;

    bubble->TransitionOut([self = Ref(this), bubble] {
        if (!self || !bubble) return;
        // A free bubble waits out of sight until an id takes it again.
        SetActive(bubble, false);
        self->_freeSpeechBubbles.push_back(bubble);
    });
}

std::optional<Rect> SpeechBubbleManager::FollowedPointRoom() {
    const Vector2 topLeft = WorldPosition(_topLeftBoundary);
    const Vector2 bottomRight = WorldPosition(_botRightBoundary);
    // Every bubble is of the one template, and one standing at its full size measures for all.
    for (const Ref<SpeechBubbleFollower>& bubble : _usedSpeechBubbles) {
        if (bubble && IsActive(bubble) && LocalScale(bubble).x() == 1)
            return bubble->FollowedPointRoom(topLeft, bottomRight);
    }
    // Else one that waits, out of sight, is measured at its full size; before the first bubble one is made to wait.
    if (_freeSpeechBubbles.empty()) {
        if (!_bubbleToClone) return std::nullopt;
        SpeechBubbleFollower* made = Instantiate<SpeechBubbleFollower>(_bubbleToClone.Get(), Object());
        SetActive(made, false);
        _usedSpeechBubbles.emplace_back(made);
        _freeSpeechBubbles.emplace_back(made);
    }
    SpeechBubbleFollower* waiting = _freeSpeechBubbles.back();
    if (!waiting) return std::nullopt;
    const Vector2 scale = LocalScale(waiting);
    SetLocalScale(waiting, 1);
    const Rect room = waiting->FollowedPointRoom(topLeft, bottomRight);
    SetLocalScale(waiting, scale);
    return room;
}

SpeechBubbleFollower* SpeechBubbleManager::Find(const std::string& id) const {
    const auto found = _currentSpeechBubbles.find(id);
    return found == _currentSpeechBubbles.end() ? nullptr : found->second.Get();
}

void SpeechBubbleManager::AddVellmoorFollower() {
    if (QQuickItem* house = FindObject("VellmoorBase")) SetFollowingSpeechBubble(house, "test item");
}

void SpeechBubbleManager::AddOlvynFollower() {
    const MapCharacterController* characters = MapCharacterController::Singleton();
    const MapCharacterEvent* olvyn =
        characters ? characters->GetActiveMapCharacterEvent(GameLogic::MapCharacterType::Olvyn) : nullptr;
    if (olvyn) SetFollowingSpeechBubble(olvyn->GameObject(), "test item 2");
}

} // namespace Client
