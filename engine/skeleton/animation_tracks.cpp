/*
 * Steps numbered tracks of animations and turns them into bone poses and a list of events.
 * `Advance` moves the times, records the events passed and hands a track over to its next queued
 * entry. `Apply` only reads the tracks and rebuilds the pose from the setup pose, later tracks
 * over earlier ones. A new entry goes through `Replace`, which turns the current one into the
 * fading one. Events only collect here, for the owner to take out.
 */
#include "engine/skeleton/animation_tracks.h"

#include <algorithm>
#include <cmath>

#include "sdk/core/exceptions.h"

namespace Engine {
namespace {

const std::shared_ptr<const SkeletonAnimation>& EmptyAnimation() {
    static const auto empty = std::make_shared<const SkeletonAnimation>(SkeletonAnimation{"<empty>", 0, {}, {}});
    return empty;
}

bool Repeats(const TrackEntry& entry) {
    return entry.Loop && entry.Animation->Duration > 0;
}

// The track time at which the pass that is running ends.
float EndOfPass(const TrackEntry& entry) {
    // With a duration of 2, a loop at 4.5 gets 2 * (2 + 1) = 6, and one exactly at 4 also gets 6.
    // A one-shot has a single end, however far its time has run on.
    const float duration = entry.Animation->Duration;
    return Repeats(entry) ? duration * (std::floor(entry.TrackTime / duration) + 1) : duration;
}

void ApplyEntry(const TrackEntry& entry, const SkeletonData& data, std::span<BonePose> poses) {
    const float time = entry.AnimationTime();
    // No channel builds on `pose`, so a later track replaces an earlier one instead of adding to
    // it. Channels without keys stay as the earlier tracks left them.
    for (const BoneTimeline& timeline : entry.Animation->Timelines) {
        const BonePose& setup = data.Bones[timeline.Bone].Setup;
        BonePose& pose = poses[timeline.Bone];
        if (!timeline.Move.IsEmpty()) pose.Position = setup.Position + timeline.Move.At(time);
        if (!timeline.Rotate.IsEmpty()) pose.Rotation = setup.Rotation + timeline.Rotate.At(time).x();
        if (!timeline.Alpha.IsEmpty()) pose.Alpha = timeline.Alpha.At(time).x();
        if (!timeline.Fill.IsEmpty()) pose.Fill = timeline.Fill.At(time).x();
        if (!timeline.Scale.IsEmpty()) {
            const QPointF factor = timeline.Scale.At(time);
            pose.Scale = {setup.Scale.x() * factor.x(), setup.Scale.y() * factor.y()};
        }
        for (const TimedName& key : timeline.Pictures) {
            if (key.Time <= time) pose.Picture = &key.Name;
        }
    }
}

// The incoming picture shows from the start of the mix. Rotation is mixed as a plain number:
// halfway from 350 to 10 is 180, not 0.
BonePose Blend(const BonePose& from, const BonePose& to, qreal weight) {
    return {.Position = from.Position + (to.Position - from.Position) * weight,
            .Scale = from.Scale + (to.Scale - from.Scale) * weight,
            .Rotation = std::lerp(from.Rotation, to.Rotation, weight),
            .Alpha = std::lerp(from.Alpha, to.Alpha, weight),
            .Fill = std::lerp(from.Fill, to.Fill, weight),
            .Picture = to.Picture};
}

} // namespace

float TrackEntry::AnimationTime() const {
    return Repeats(*this) ? std::fmod(TrackTime, Animation->Duration) : std::min(TrackTime, Animation->Duration);
}

bool TrackEntry::IsEmpty() const {
    return Animation == EmptyAnimation();
}

TrackEntry& AnimationTracks::Set(int trackIndex, const QString& animation, bool loop) {
    auto entry = MakeEntry(trackIndex, animation, loop);
    Track& track = TrackAt(trackIndex);
    track.Queue.clear();
    Replace(track, std::move(entry));
    return *track.Current;
}

TrackEntry& AnimationTracks::Add(int trackIndex, const QString& animation, bool loop, float delay) {
    Track& track = TrackAt(trackIndex);
    if (!track.Current) {
        TrackEntry& entry = Set(trackIndex, animation, loop);
        entry.TrackTime = -delay;
        return entry;
    }

    track.Queue.push_back(MakeEntry(trackIndex, animation, loop));
    track.Queue.back()->Delay = delay;
    return *track.Queue.back();
}

void AnimationTracks::SetEmptyAnimations(float mixSeconds) {
    for (int index = 0; Track & track : _tracks) {
        track.Queue.clear();
        track.Cleared.reset();
        if (track.Current) {
            Replace(track, std::make_shared<TrackEntry>(TrackEntry{EmptyAnimation(), index}));
            track.MixDuration = mixSeconds;
        }
        ++index;
    }
}

void AnimationTracks::Clear(int trackIndex) {
    if (!Current(trackIndex)) return;

    Track& track = TrackAt(trackIndex);
    track.Queue.clear();
    // Has to come before `End`, which empties the pointer. The entry is no longer stepped, so it
    // holds its last time.
    track.Cleared = track.Current;
    End(track.FadingOut);
    End(track.Current);
}

TrackEntry* AnimationTracks::Current(int trackIndex) const {
    return trackIndex >= 0 && trackIndex < std::ssize(_tracks) ? _tracks[trackIndex].Current.get() : nullptr;
}

bool AnimationTracks::Advance(float deltaSeconds) {
    bool moved = false;
    for (Track& track : _tracks) {
        if (track.Current) moved |= Advance(track, deltaSeconds);
    }
    return moved;
}

void AnimationTracks::Apply(std::span<BonePose> poses) const {
    std::ranges::transform(_data->Bones, poses.begin(), &BoneData::Setup);

    // What cleared tracks left behind goes first, or a one-shot on a high track would mask the lower ones for good.
    for (const Track& track : _tracks) {
        if (track.Cleared) ApplyEntry(*track.Cleared, *_data, poses);
    }
    for (const Track& track : _tracks) {
        const TrackEntry* shown = track.Current.get();
        if (!shown) continue;
        // A mix of 0 seconds takes this way as well, so the division below never has a zero
        // divisor.
        if (!track.FadingOut || track.MixTime >= track.MixDuration) {
            ApplyEntry(*shown, *_data, poses);
            continue;
        }

        // Both sides start from what the earlier tracks gave, so a bone that only one of them keys
        // moves between that pose and the keyed one, and a bone that neither keys stays put.
        std::vector<BonePose> outgoing(poses.begin(), poses.end());
        ApplyEntry(*track.FadingOut, *_data, outgoing);
        ApplyEntry(*shown, *_data, poses);
        for (size_t i = 0; i < poses.size(); ++i)
            poses[i] = Blend(outgoing[i], poses[i], track.MixTime / track.MixDuration);
    }
}

AnimationTracks::Track& AnimationTracks::TrackAt(int trackIndex) {
    if (trackIndex < 0) throw Vantor::ArgumentException("A track index cannot be negative");
    if (trackIndex >= std::ssize(_tracks)) _tracks.resize(trackIndex + 1);
    return _tracks[trackIndex];
}

std::shared_ptr<TrackEntry> AnimationTracks::MakeEntry(int trackIndex, const QString& animation, bool loop) const {
    // The pointer to the animation shares ownership of the whole data, so an entry still held by
    // an event stays valid after the skeleton has gone over to other data.
    return std::make_shared<TrackEntry>(TrackEntry{{_data, &_data->GetAnimation(animation)}, trackIndex, loop});
}

// Only two entries of a track ever mix: a fade still running is ended at once. The entry replaced
// here gets its own `End` when its fade is over or is cut short in turn.
void AnimationTracks::Replace(Track& track, std::shared_ptr<TrackEntry> entry) {
    End(track.FadingOut);
    track.Cleared.reset();
    track.FadingOut = std::exchange(track.Current, std::move(entry));
    track.MixTime = 0;
    track.MixDuration = track.FadingOut ? _data->Mix(*track.FadingOut->Animation, *track.Current->Animation) : 0;
}

void AnimationTracks::End(std::shared_ptr<TrackEntry>& entry) {
    if (entry) Events.push_back({TrackEvent::Kind::End, std::exchange(entry, nullptr)});
}

bool AnimationTracks::Advance(Track& track, float deltaSeconds) {
    bool moved = false;
    if (track.FadingOut) {
        track.FadingOut->TrackTime += deltaSeconds * track.FadingOut->TimeScale;
        track.MixTime += deltaSeconds;
        if (track.MixTime >= track.MixDuration) End(track.FadingOut);
        moved = true;
    }

    TrackEntry& entry = *track.Current;
    const float shownTime = entry.AnimationTime();
    // Taken before the step: a loop of 2 going from 1.9 to 2.1 would afterwards have its end at 4
    // and not hand over.
    const float endOfPass = EndOfPass(entry);
    entry.TrackTime += deltaSeconds * entry.TimeScale;
    moved |= entry.AnimationTime() != shownTime && !entry.Animation->Timelines.empty();
    const bool handsOver = !track.Queue.empty() && entry.TrackTime >= endOfPass;
    if (!entry.IsEmpty()) RaisePassedEvents(track.Current, handsOver);

    if (handsOver) {
        // A one-shot of 1 second that has rested until 5 is 4 seconds past its end. The cap lets
        // the next entry start at most one step in, less its delay.
        const float overrun = std::min(entry.TrackTime - endOfPass, deltaSeconds);
        Replace(track, std::move(track.Queue.front()));
        track.Queue.pop_front();
        track.Current->TrackTime = overrun - track.Current->Delay;
        return true;
    }
    if (entry.IsEmpty() && !track.FadingOut) End(track.Current);
    return moved;
}

void AnimationTracks::RaisePassedEvents(const std::shared_ptr<TrackEntry>& entry, bool lastPass) {
    const float now = entry->TrackTime;
    // Stored even when the time went back, so that what lies after the new time is raised again.
    // The initial -1 lets an event at time 0 count as passed.
    const float last = std::exchange(entry->AnimationLast, now);
    if (now <= last) return;

    const float duration = entry->Animation->Duration;
    const auto passAt = [&](float time) {
        return Repeats(*entry) ? static_cast<int>(std::max(time, 0.f) / duration) : 0;
    };
    const auto passed = [&](float time) { return last < time && time <= now; };

    // One pass early, because rounding can put a time at a boundary into either pass.
    for (int pass = std::max(passAt(last) - 1, 0); pass <= passAt(now); ++pass) {
        // With a duration of 2 and a step from 1.5 to 4.5, passes 0 to 2 are looked at: an event
        // at 1 is raised once, for track time 3, and completions for 2 and 4.
        const float start = duration * static_cast<float>(pass);
        for (const TimedName& event : entry->Animation->Events) {
            if (passed(start + event.Time)) Events.push_back({TrackEvent::Kind::Named, entry, event.Name});
        }
        if (!passed(start + duration)) continue;

        Events.push_back({TrackEvent::Kind::Complete, entry});
        // The next entry takes over at this end, so events of a further pass are not raised, even
        // if the step reached them.
        if (lastPass) return;
    }
}

} // namespace Engine
