// Plays a skeleton from a states file. Views send it named events; the file decides, for each track, which state an
// event leads to and whether that state's animation plays once or loops. It stands beside a `SkeletonHandler`.
#pragma once

#include "client/ui/animation/animation_states.h"
#include "engine/scene/component.h"

namespace Engine {
struct TrackEntry;
}

namespace Client {

class SkeletonHandler;

class AnimationRunner : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// "effect" is the asset effect.states.json.
    ENGINE_PROPERTY(QString, statesFile)
    /// A text asset of lines "state,animation", for states that play an animation of another name.
    ENGINE_PROPERTY(QString, stateToEventOverrideFile)
    ENGINE_PROPERTY(bool, playbackDefaultAtStart, true)
    ENGINE_PROPERTY(QString, playbackStateOnEnable)

public:
    /// What a track is sent when its one-shot animation is over.
    static constexpr QStringView PlaybackEndedEvent = u"event_playback_ended";

    bool IsInitialized() const { return _file != nullptr; }

    /// Without a track name these mean track 0. An event without a transition, or an unknown track, does nothing.
    void HandleManualEvent(QAnyStringView event);
    void HandleManualEvent(QAnyStringView event, QAnyStringView trackName);
    bool CanHandleManualEvent(QAnyStringView event, QAnyStringView trackName = {});

    /// Holds the animation at a share of its length.
    void SetAnimationToRelativePosition(QAnyStringView animation, QAnyStringView trackName, float relativePosition);
    void SetMix(QAnyStringView from, QAnyStringView to, float seconds);

    /// These give -1 for what does not exist.
    float GetDurationForAnimation(QAnyStringView animation);
    float GetDurationForEvent(QAnyStringView event);
    int GetTrackNumberWithName(QAnyStringView trackName);

    /// Puts every track into its default state without playing it.
    void ResetState();
    void PlaybackDefaultForAllTracks();
    void PlaybackDefaultStateOfDefaultOrFirstTrack();

protected:
    void Start() override;
    void OnEnable() override;

private:
    void Init();
    void OnAnimationComplete(const Engine::TrackEntry& entry);

    const AnimationTransition* FindTransition(int track, QAnyStringView event) const;
    void TakeTransition(int track, QAnyStringView event);
    void EnterDefaultState(int track);
    void EnterState(int track, const QString& stateName);

    Engine::Ref<SkeletonHandler> _skeletonHandler;
    std::shared_ptr<const AnimationParent> _file;
    std::vector<QString> _playbackMemory; // the state of each track
    QHash<QString, QString> _stateToEventOverride;
};

} // namespace Client
