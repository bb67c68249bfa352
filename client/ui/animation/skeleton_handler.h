// The client's one way to a skeleton: views play, pose, tint, re-skin, pause and listen to it through this component,
// which stands inside the `Skeleton` item. On an object that is no skeleton every operation does nothing.
#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/skeleton/skeleton.h"

namespace Client {

class SkeletonHandler : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using EntryListener = std::function<void(const Engine::TrackEntry& entry)>;
    using EventListener = std::function<void(const Engine::TrackEntry& entry, const QString& eventName)>;

    static const QColor WhiteVisibleColor;
    static const QColor PartiallyVisibleColor;

    /// Null on an object that is no skeleton.
    Engine::Skeleton* Skeleton() const;

    /// An owner has one listener of each kind, which ends with it; registering again replaces that listener.
    void RegisterForCustomEvent(QObject* owner, EventListener listener);
    void RegisterForCompleteEvent(QObject* owner, EntryListener listener);
    void RegisterForEndEvent(QObject* owner, EntryListener listener);
    void DeregisterCompleteEvent(QObject* owner);

    /// Logs an animation that the skeleton lacks, where the others throw.
    void PlayAnimationOnce(QAnyStringView animation, int track);
    void PlayAnimationContinuously(QAnyStringView animation, int track);
    /// Holds the pose of that moment.
    void SetAnimationToTime(QAnyStringView animation, int track, float seconds);
    void JumpToTime(int track, float seconds, bool skipEvents, bool stop);
    void ClearTrack(int track);
    void SetEmptyAnimations();
    void ForceAnimate() { PlayAnimationContinuously("Animate", 0); }
    void ForceStop() { PlayAnimationContinuously("Stop", 0); }

    /// Holds for every instance of this skeleton.
    void SetMix(QAnyStringView from, QAnyStringView to, float seconds);
    void SetTimeScale(float timeScale);

    bool CheckIfTrackIsPlayingAnimation(int track) const;
    bool HasAnimation(const QString& animation) const;
    QStringList FindAllSkeletonAnimationNames() const;
    /// At the present time scale; -1 for an animation that the skeleton lacks.
    float GetDurationOfAnimation(QAnyStringView animation) const;

    void ChangeSkin(QAnyStringView skin);
    /// No skeleton has random skins; views ask all the same.
    void ChangeToRandomSkin() {}

    bool RenderingEnabled() const;
    void SetRenderingEnabled(bool enabled);
    void EnableSkeletonUpdates();
    /// Freezes the skeleton in a few seconds, unless track 0 is playing then.
    void DisableSkeletonUpdatesAfterDelay();
    void DisableSkeletonUpdatesImmediately();

    void SetColorWhite();
    void SetPartiallyVisibleColor();
    void FillColor(const QColor& color);
    void ClearFillColor();

protected:
    void Awake() override;

private:
    void Play(QAnyStringView animation, int track, bool loop);
    Engine::Routine StopWhenIdle();

    Engine::RoutineHandle _animationStopper;
};

namespace SkeletonCalculationsHelper {

Engine::Vector2 GetScaledPosition(const Engine::Bone& bone);
/// Scaled by the bone and its ancestors, the root bone aside.
Engine::Vector2 GetScale(const Engine::Bone& bone, Engine::Vector2 initialScale);

} // namespace SkeletonCalculationsHelper
} // namespace Client
