/*
 * Runs a small state machine for each track of a states file. An event is looked up against the
 * track's remembered state, and a matching transition enters a new state, which may start an
 * animation on the skeleton. The end of a one-shot animation is fed back as an event, so states
 * can follow one another without a view's help. Setup is lazy: calls that need the file run Init
 * first, whichever comes before Start.
 */
#include "client/ui/animation/animation_runner.h"

#include "client/ui/animation/skeleton_handler.h"
#include "engine/assets/assets.h"

namespace Client {
namespace {

// Quotes are dropped and carriage returns become line breaks, so a Windows line ending only adds
// an empty line, which has too few fields and is skipped. The line "idle","idle_slow" maps idle to
// idle_slow. Spaces are kept, and a later line for the same state wins.
QHash<QString, QString> ReadOverrides(const QString& assetName) {
    QString text = QString::fromStdString(Engine::Assets::Load<Engine::TextAsset>(assetName)->Text);
    QHash<QString, QString> overrides;
    for (const QString& line : text.remove(u'"').replace(u'\r', u'\n').split(u'\n')) {
        if (const QStringList fields = line.split(u','); fields.size() >= 2) overrides[fields[0]] = fields[1];
    }
    return overrides;
}

} // namespace

void AnimationRunner::HandleManualEvent(QAnyStringView event) {
    Init();
    TakeTransition(0, event);
}

// An unknown name gives track -1, which FindTransition turns into no transition.
void AnimationRunner::HandleManualEvent(QAnyStringView event, QAnyStringView trackName) {
    TakeTransition(GetTrackNumberWithName(trackName), event);
}

bool AnimationRunner::CanHandleManualEvent(QAnyStringView event, QAnyStringView trackName) {
    Init();
    return FindTransition(trackName.isEmpty() ? 0 : GetTrackNumberWithName(trackName), event);
}

// A share of 0.25 in a 2 s animation means 0.5 s. The track's remembered state is untouched, so
// later events are still judged from the state it was in.
void AnimationRunner::SetAnimationToRelativePosition(QAnyStringView animation, QAnyStringView trackName,
                                                     float relativePosition) {
    const int track = GetTrackNumberWithName(trackName);
    if (track < 0) return;
    _skeletonHandler->SetAnimationToTime(animation, track, relativePosition * GetDurationForAnimation(animation));
}

void AnimationRunner::SetMix(QAnyStringView from, QAnyStringView to, float seconds) {
    Init();
    _skeletonHandler->SetMix(from, to, seconds);
}

float AnimationRunner::GetDurationForAnimation(QAnyStringView animation) {
    Init();
    return _skeletonHandler->GetDurationOfAnimation(animation);
}

// Judged from the present state of track 0, so the same event can give another length once that
// state changes.
float AnimationRunner::GetDurationForEvent(QAnyStringView event) {
    Init();
    const AnimationTransition* transition = FindTransition(0, event);
    return transition ? GetDurationForAnimation(transition->To) : -1;
}

int AnimationRunner::GetTrackNumberWithName(QAnyStringView trackName) {
    Init();
    return _file->FindTrackNumberWithName(trackName);
}

// A track without a default state keeps the state it had.
void AnimationRunner::ResetState() {
    Init();
    for (size_t track = 0; track < _file->Tracks.size(); ++track) {
        if (const AnimationState* state = _file->Tracks[track].FindDefaultState()) _playbackMemory[track] = state->Name;
    }
}

void AnimationRunner::PlaybackDefaultForAllTracks() {
    Init();
    for (int track = 0; track < std::ssize(_file->Tracks); ++track) EnterDefaultState(track);
}

// A missing default track gives -1, which is raised to 0, the first track.
void AnimationRunner::PlaybackDefaultStateOfDefaultOrFirstTrack() {
    const int defaultTrack = GetTrackNumberWithName(AnimationParent::DefaultTrackName);
    if (!_file->Tracks.empty()) EnterDefaultState(std::max(defaultTrack, 0));
}

void AnimationRunner::Start() {
    Init();
}

// Before Init this does nothing and leaves the first playback to Start. The named state is played
// only in a file of one track; with any other number the name merely switches on the defaults of
// all tracks.
void AnimationRunner::OnEnable() {
    if (!IsInitialized() || _playbackStateOnEnable.isEmpty()) return;

    if (_file->Tracks.size() != 1) {
        PlaybackDefaultForAllTracks();
    } else if (_file->Tracks.front().ContainsState(_playbackStateOnEnable)) {
        EnterState(0, _playbackStateOnEnable);
    }
}

void AnimationRunner::Init() {
    if (IsInitialized()) return;

    _skeletonHandler = Engine::RequireComponent<SkeletonHandler>(this);
    if (!_stateToEventOverrideFile.isEmpty()) _stateToEventOverride = ReadOverrides(_stateToEventOverrideFile);

    const auto file = AnimationLoader::LoadFromResources(_statesFile + ".states.json", true);
    // A file that cannot be read becomes an empty one, so that IsInitialized turns true, loading
    // is not tried on every call, and events simply find no track.
    _file = file ? file : std::make_shared<const AnimationParent>();
    _playbackMemory.resize(_file->Tracks.size());

    _skeletonHandler->RegisterForCompleteEvent(this,
                                               [this](const Engine::TrackEntry& entry) { OnAnimationComplete(entry); });
    // Must come after _file is set and the memory is sized: this calls Init again, which would
    // recurse without end if _file were still null, and entering a state writes to the memory.
    if (_playbackDefaultAtStart) PlaybackDefaultForAllTracks();
}

// The track is cleared before the transition, since the transition may start a new animation on
// that same track, which clearing afterwards would remove.
void AnimationRunner::OnAnimationComplete(const Engine::TrackEntry& entry) {
    if (entry.Loop) return;

    _skeletonHandler->ClearTrack(entry.TrackIndex);
    TakeTransition(entry.TrackIndex, PlaybackEndedEvent);
}

// The range check also catches the -1 of an unknown track name; std::ssize keeps the comparison
// signed.
const AnimationTransition* AnimationRunner::FindTransition(int track, QAnyStringView event) const {
    if (track < 0 || track >= std::ssize(_file->Tracks)) return nullptr;
    return _file->Tracks[track].FindSuitableTransition(_playbackMemory[track], event);
}

void AnimationRunner::TakeTransition(int track, QAnyStringView event) {
    if (const AnimationTransition* transition = FindTransition(track, event)) EnterState(track, transition->To);
}

void AnimationRunner::EnterDefaultState(int track) {
    if (const AnimationState* state = _file->Tracks[track].FindDefaultState()) EnterState(track, state->Name);
}

// The state is remembered even if nothing can be played, so states without an animation still
// count for later transitions, and whatever the track was playing goes on. An override changes
// only the animation: with idle mapped to idle_slow, the memory holds idle while idle_slow plays.
void AnimationRunner::EnterState(int track, const QString& stateName) {
    _playbackMemory[track] = stateName;

    const AnimationState* state = _file->Tracks[track].FindState(stateName);
    const QString animation = _stateToEventOverride.value(stateName, stateName);
    if (!state || state->NoAnimation || !_skeletonHandler->HasAnimation(animation)) return;

    if (state->Repeat) {
        _skeletonHandler->PlayAnimationContinuously(animation, track);
    } else {
        _skeletonHandler->PlayAnimationOnce(animation, track);
    }
}

} // namespace Client
