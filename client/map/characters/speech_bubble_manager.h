// The speech bubbles over the map, pooled and known by an id. A bubble shown under an id follows its object until the
// id is removed; then it shrinks away and waits for the next id.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "client/map/characters/speech_bubble_follower.h"
#include "engine/scene/component.h"
#include "sdk/core/events/event.h"

namespace Client {

class SpeechBubbleManager : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// Their positions are the corners of the screen rectangle that bubbles stay inside.
    ENGINE_REFERENCE(QQuickItem, topLeftBoundary)
    ENGINE_REFERENCE(QQuickItem, botRightBoundary)
    ENGINE_REFERENCE(Engine::Template, bubbleToClone)

public:
    /// Null until one has started.
    static SpeechBubbleManager* Singleton() { return _singleton; }

    /// A bubble already shown under the id is aimed again, without a new transition.
    SpeechBubbleFollower* SetFollowingSpeechBubble(QQuickItem* target, const std::string& id);
    /// An id without a bubble does nothing.
    void RemoveFollowingSpeechBubble(const std::string& id);
    /// Null for an id without a bubble.
    SpeechBubbleFollower* Find(const std::string& id) const;
    /// Where an object must stand for a bubble aimed at it now to stand right over it (`FollowedPointRoom`).
    std::optional<Engine::Rect> FollowedPointRoom();

    // For trying bubbles out by hand.
    Q_INVOKABLE void AddVellmoorFollower();
    Q_INVOKABLE void RemoveVellmoorFollower() { RemoveFollowingSpeechBubble("test item"); }
    Q_INVOKABLE void AddOlvynFollower();
    Q_INVOKABLE void RemoveOlvynFollower() { RemoveFollowingSpeechBubble("test item 2"); }

    /// Every bubble ever made, and those of them that wait.
    const std::vector<Engine::Ref<SpeechBubbleFollower>>& UsedSpeechBubbles() const { return _usedSpeechBubbles; }
    const std::vector<Engine::Ref<SpeechBubbleFollower>>& FreeSpeechBubbles() const { return _freeSpeechBubbles; }

protected:
    void Start() override;
    void Update() override;

private:
    static constexpr size_t InitialCapacity = 10;

    static inline Engine::Ref<SpeechBubbleManager> _singleton;

    std::vector<Engine::Ref<SpeechBubbleFollower>> _freeSpeechBubbles;
    std::vector<Engine::Ref<SpeechBubbleFollower>> _usedSpeechBubbles;
    std::map<std::string, Engine::Ref<SpeechBubbleFollower>> _currentSpeechBubbles;
    Vantor::Subscription _screenChanged;
    bool _screenHasChanged = false;
};

} // namespace Client
