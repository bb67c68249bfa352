// What one skeleton is playing: numbered tracks, each with a current animation and a queue. The pose is a function of
// the tracks alone (the setup pose, then every track in order), so playing needs neither bones nor a display.
#pragma once

#include <deque>
#include <memory>
#include <span>
#include <vector>

#include "engine/skeleton/skeleton_data.h"

namespace Engine {

/// One playing of an animation on a track.
struct TrackEntry {
    std::shared_ptr<const SkeletonAnimation> Animation;
    int TrackIndex = 0;
    bool Loop = false;
    float TrackTime = 0;
    float AnimationLast = -1; // events and completions up to this track time have been raised
    float TimeScale = 1;
    float Delay = 0; // while queued: seconds to wait after the entry before it has finished a pass

    /// The track time folded into the animation's length.
    float AnimationTime() const;
    /// The empty animation keys nothing, raises no completion and leaves its track once it has faded in.
    bool IsEmpty() const;
};

struct TrackEvent {
    enum class Kind { Named, Complete, End };

    Kind What;
    std::shared_ptr<TrackEntry> Entry;
    QString Name = {};
};

class AnimationTracks {
public:
    explicit AnimationTracks(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {}

    TrackEntry& Set(int trackIndex, const QString& animation, bool loop);
    TrackEntry& Add(int trackIndex, const QString& animation, bool loop, float delay);
    void SetEmptyAnimations(float mixSeconds);

    /// The bones keep the pose that the track last gave them until it plays something else.
    void Clear(int trackIndex);

    TrackEntry* Current(int trackIndex) const;

    /// Returns whether the pose may have changed.
    bool Advance(float deltaSeconds);
    void Apply(std::span<BonePose> poses) const;

    /// Events wait here, in order, for the skeleton to deliver them once the tracks are consistent.
    std::deque<TrackEvent> Events;

private:
    struct Track {
        std::shared_ptr<TrackEntry> Current;
        std::deque<std::shared_ptr<TrackEntry>> Queue;
        std::shared_ptr<TrackEntry> FadingOut;
        std::shared_ptr<TrackEntry> Cleared;
        float MixTime = 0;
        float MixDuration = 0;
    };

    Track& TrackAt(int trackIndex);
    std::shared_ptr<TrackEntry> MakeEntry(int trackIndex, const QString& animation, bool loop) const;
    void Replace(Track& track, std::shared_ptr<TrackEntry> entry);
    void End(std::shared_ptr<TrackEntry>& entry);
    bool Advance(Track& track, float deltaSeconds);
    void RaisePassedEvents(const std::shared_ptr<TrackEntry>& entry, bool lastPass);

    std::shared_ptr<const SkeletonData> _data;
    std::vector<Track> _tracks;
};

} // namespace Engine
