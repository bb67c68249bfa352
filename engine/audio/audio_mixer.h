// A mixer: a tree of groups whose volumes multiply on the way to the output, named snapshots of those volumes that
// the mixer moves between over time, and exposed parameters that the game sets by name.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

struct AudioMixerGroupInfo {
    std::string Name;
    /// Empty for the one root group, which feeds the output.
    std::string Parent;
    float VolumeDb = 0;
};

struct AudioMixerSnapshotInfo {
    std::string Name;
    /// The groups that the snapshot sets; the others have their own volume in it.
    std::map<std::string, float> VolumesDb;
};

/// A parameter shifts its group's volume by its value in decibels, on top of the snapshot's volume.
struct AudioMixerParameterInfo {
    std::string Name;
    std::string Group;
};

struct AudioMixerInfo {
    std::string Name;
    std::vector<AudioMixerGroupInfo> Groups;
    std::vector<AudioMixerSnapshotInfo> Snapshots;
    std::vector<AudioMixerParameterInfo> Parameters;
};

class AudioMixer {
public:
    /// Below this a group is silent.
    static constexpr float SilentDb = -80;

    /// A group's parent must come before it; a mistake in the description throws.
    explicit AudioMixer(AudioMixerInfo info);

    const std::string& Name() const { return _info.Name; }
    /// -1 when there is no such group.
    int FindGroup(const std::string& name) const;
    const std::string& GroupName(int group) const { return _info.Groups.at(static_cast<std::size_t>(group)).Name; }
    bool HasSnapshot(const std::string& name) const;

    /// Moves every group to the snapshot's volume in `seconds` of audio; false for a snapshot that does not exist.
    bool TransitionToSnapshot(const std::string& name, double seconds);
    /// The snapshot that the last transition went to, or empty.
    const std::string& TargetSnapshot() const { return _target; }

    bool SetFloat(const std::string& parameter, float value);
    std::optional<float> GetFloat(const std::string& parameter) const;

    /// The group's own volume now, without its parents and parameters.
    float GroupVolumeDb(int group) const { return _volumesDb.at(static_cast<std::size_t>(group)); }
    /// The linear gain of everything that the group plays, parents and parameters included.
    float GroupGain(int group) const;

    void Advance(double seconds);

private:
    AudioMixerInfo _info;
    std::vector<int> _parents;
    std::vector<float> _volumesDb;
    std::vector<float> _offsetsDb;
    std::map<std::string, float> _parameters;

    std::string _target;
    std::vector<float> _fromDb;
    std::vector<float> _toDb;
    double _transitionSeconds = 0;
    double _transitionElapsed = 0;
};

} // namespace Engine
