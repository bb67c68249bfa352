/*
 * Passes requests for playback, pose, colour, skin and events on to the skeleton, which is looked
 * up afresh rather than stored. Playing empties a track and then adds the animation to it, while
 * posing sets an animation and jumps to a moment within it. On waking, the component registers
 * itself as an owner of a listener and hands the skeleton's named events to the shared view
 * sounds. Freezing is either immediate or left to one delayed routine, which enabling the updates
 * cancels.
 */
#include "client/ui/animation/skeleton_handler.h"

#include "client/ui/animation/view_sounds.h"
#include "engine/frame/guard.h"

namespace Client {
namespace {

constexpr double StopDelaySeconds = 5;

template <class Signal, class Listener>
void ListenOnce(Engine::Skeleton* skeleton, Signal signal, QObject* owner, Listener listener) {
    if (!skeleton) return;
    // The null slot matches each connection from this signal to the owner, so registering twice
    // does not call back twice. A connection that the owner made directly, outside this class, is
    // dropped too.
    QObject::disconnect(skeleton, signal, owner, nullptr);
    QObject::connect(skeleton, signal, owner, std::move(listener));
}

} // namespace

const QColor SkeletonHandler::WhiteVisibleColor = Qt::white;
const QColor SkeletonHandler::PartiallyVisibleColor = QColor::fromRgbF(0.45f, 0.45f, 0.45f, 0.9f);

Engine::Skeleton* SkeletonHandler::Skeleton() const {
    return qobject_cast<Engine::Skeleton*>(Object());
}

void SkeletonHandler::RegisterForCustomEvent(QObject* owner, EventListener listener) {
    ListenOnce(Skeleton(), &Engine::Skeleton::EventRaised, owner, std::move(listener));
}

void SkeletonHandler::RegisterForCompleteEvent(QObject* owner, EntryListener listener) {
    ListenOnce(Skeleton(), &Engine::Skeleton::Completed, owner, std::move(listener));
}

void SkeletonHandler::RegisterForEndEvent(QObject* owner, EntryListener listener) {
    ListenOnce(Skeleton(), &Engine::Skeleton::Ended, owner, std::move(listener));
}

void SkeletonHandler::DeregisterCompleteEvent(QObject* owner) {
    if (auto* skeleton = Skeleton()) disconnect(skeleton, &Engine::Skeleton::Completed, owner, nullptr);
}

void SkeletonHandler::PlayAnimationOnce(QAnyStringView animation, int track) {
    // The track is cleared before the animation is added, so a missing animation is logged and
    // leaves the track empty, not playing what it had before.
    Engine::Guarded([&] { Play(animation, track, false); });
}

void SkeletonHandler::PlayAnimationContinuously(QAnyStringView animation, int track) {
    Play(animation, track, true);
}

void SkeletonHandler::SetAnimationToTime(QAnyStringView animation, int track, float seconds) {
    if (auto* skeleton = Skeleton()) skeleton->SetAnimation(track, animation.toString(), false);
    // Must follow `SetAnimation`, since the jump acts on whatever the track holds. Events before
    // that moment are skipped, so posing sets off no sounds on the way.
    JumpToTime(track, seconds, true, true);
}

void SkeletonHandler::JumpToTime(int track, float seconds, bool skipEvents, bool stop) {
    if (auto* skeleton = Skeleton()) skeleton->JumpToTime(track, seconds, skipEvents, stop);
}

void SkeletonHandler::ClearTrack(int track) {
    if (auto* skeleton = Skeleton()) skeleton->ClearTrack(track);
}

void SkeletonHandler::SetEmptyAnimations() {
    if (auto* skeleton = Skeleton()) skeleton->SetEmptyAnimations(0);
}

void SkeletonHandler::SetMix(QAnyStringView from, QAnyStringView to, float seconds) {
    if (auto* skeleton = Skeleton()) skeleton->Data().SetMix(from.toString(), to.toString(), seconds);
}

void SkeletonHandler::SetTimeScale(float timeScale) {
    if (auto* skeleton = Skeleton()) skeleton->TimeScale = timeScale;
}

bool SkeletonHandler::CheckIfTrackIsPlayingAnimation(int track) const {
    // A track counts as playing as long as it has a current entry, whichever animation that is.
    return Skeleton() && Skeleton()->CurrentEntry(track);
}

bool SkeletonHandler::HasAnimation(const QString& animation) const {
    return Skeleton() && Skeleton()->Data().FindAnimation(animation);
}

QStringList SkeletonHandler::FindAllSkeletonAnimationNames() const {
    return Skeleton() ? Skeleton()->Data().AnimationNames() : QStringList();
}

float SkeletonHandler::GetDurationOfAnimation(QAnyStringView animation) const {
    const auto* found = Skeleton() ? Skeleton()->Data().FindAnimation(animation.toString()) : nullptr;
    // Real seconds, not the authored length: an animation of 2 seconds at a time scale of 0.5
    // gives 4.
    return found ? found->Duration / Skeleton()->TimeScale : -1;
}

void SkeletonHandler::ChangeSkin(QAnyStringView skin) {
    if (auto* skeleton = Skeleton()) skeleton->SetSkin(skin.toString());
}

bool SkeletonHandler::RenderingEnabled() const {
    return Skeleton() && Skeleton()->IsRendering();
}

void SkeletonHandler::SetRenderingEnabled(bool enabled) {
    if (auto* skeleton = Skeleton()) skeleton->SetRendering(enabled);
}

void SkeletonHandler::EnableSkeletonUpdates() {
    // Comes first, as a stop requested less than five seconds ago would otherwise freeze the
    // skeleton again after this call.
    _animationStopper.Stop();
    if (auto* skeleton = Skeleton()) skeleton->Frozen = false;
}

void SkeletonHandler::DisableSkeletonUpdatesAfterDelay() {
    // Returns before touching the routine, so a call on an inactive or disabled component neither
    // schedules a stop nor cancels an earlier one.
    if (!IsActiveAndEnabled()) return;

    // A forgotten stop could not be cancelled, and would freeze the skeleton while it is in use again.
    _animationStopper.Stop();
    _animationStopper = StartRoutine(StopWhenIdle());
}

void SkeletonHandler::DisableSkeletonUpdatesImmediately() {
    if (auto* skeleton = Skeleton()) skeleton->Frozen = true;
}

void SkeletonHandler::SetColorWhite() {
    if (auto* skeleton = Skeleton()) skeleton->SetColor(WhiteVisibleColor);
}

void SkeletonHandler::SetPartiallyVisibleColor() {
    if (auto* skeleton = Skeleton()) skeleton->SetColor(PartiallyVisibleColor);
}

void SkeletonHandler::FillColor(const QColor& color) {
    if (auto* skeleton = Skeleton()) skeleton->SetFlatFill(color);
}

void SkeletonHandler::ClearFillColor() {
    if (auto* skeleton = Skeleton()) skeleton->SetFlatFill(std::nullopt);
}

// Not in `Start`: an effect that is made and played within one frame would lose the sound of its first moment.
void SkeletonHandler::Awake() {
    // The handler is its own owner here. Registering another custom event listener with the
    // handler as owner would replace this one and silence the skeleton's sounds.
    RegisterForCustomEvent(this, [](const Engine::TrackEntry&, const QString& eventName) {
        ViewSounds::Instance().SkeletonEvent.Invoke(eventName.toStdString());
    });
}

void SkeletonHandler::Play(QAnyStringView animation, int track, bool loop) {
    // With the track emptied, the added animation has nothing ahead of it to wait for.
    ClearTrack(track);
    if (auto* skeleton = Skeleton()) skeleton->AddAnimation(track, animation.toString(), loop);
}

Engine::Routine SkeletonHandler::StopWhenIdle() {
    co_await Engine::WaitSeconds(StopDelaySeconds);
    // Checked once, after the wait. If track 0 is busy then, the routine ends without trying
    // again, and a new request is needed; an animation on another track does not hold off the
    // freeze.
    if (!CheckIfTrackIsPlayingAnimation(0)) DisableSkeletonUpdatesImmediately();
}

Engine::Vector2 SkeletonCalculationsHelper::GetScaledPosition(const Engine::Bone& bone) {
    return bone.LocalPosition() * bone.LocalScale();
}

Engine::Vector2 SkeletonCalculationsHelper::GetScale(const Engine::Bone& bone, Engine::Vector2 initialScale) {
    Engine::Vector2 scale = initialScale;
    // The loop ends at the bone without a parent before using its scale. With an initial scale of
    // 1, a bone of 2, its parent of 3 and a root of 10, the result is 6; for the root bone itself
    // it is the initial scale.
    for (Engine::Bone next = bone; next.Parent(); next = next.Parent()) scale *= next.LocalScale();
    return scale;
}

} // namespace Client
