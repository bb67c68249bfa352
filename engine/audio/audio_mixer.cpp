/*
 * Keeps a tree of volumes in decibels and turns a group's place in it into one linear gain.
 * Volumes, offsets and parents are parallel lists, indexed like the groups of the description. A
 * snapshot transition rewrites the volumes as `Advance` passes audio time, parameters rewrite only
 * the offsets, and `GroupGain` adds both up to the root.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"

namespace Engine {

AudioMixer::AudioMixer(AudioMixerInfo info) : _info(std::move(info)) {
    for (const AudioMixerGroupInfo& group : _info.Groups) {
        const int parent = group.Parent.empty() ? -1 : FindGroup(group.Parent);
        // The search covers the whole description, so an index that is not below the number of
        // groups handled so far is a later group or the group itself. Rejecting it keeps every
        // parent's index below its child's, so the walk in `GroupGain` must end.
        if (!group.Parent.empty() && (parent < 0 || parent >= static_cast<int>(_parents.size()))) {
            throw Vantor::ArgumentException(Vantor::Format(
                "The mixer '{0}' has the group '{1}' before its parent '{2}'.", _info.Name, group.Name, group.Parent));
        }
        _parents.push_back(parent);
        _volumesDb.push_back(group.VolumeDb);
    }
    _offsetsDb.assign(_volumesDb.size(), 0);
    for (const AudioMixerParameterInfo& parameter : _info.Parameters) {
        if (FindGroup(parameter.Group) < 0) {
            throw Vantor::ArgumentException(
                Vantor::Format("The mixer '{0}' exposes '{1}' of a group '{2}' that it lacks.", _info.Name,
                               parameter.Name, parameter.Group));
        }
        _parameters[parameter.Name] = 0;
    }
}

int AudioMixer::FindGroup(const std::string& name) const {
    const auto found = std::ranges::find(_info.Groups, name, &AudioMixerGroupInfo::Name);
    return found == _info.Groups.end() ? -1 : static_cast<int>(found - _info.Groups.begin());
}

bool AudioMixer::HasSnapshot(const std::string& name) const {
    return std::ranges::find(_info.Snapshots, name, &AudioMixerSnapshotInfo::Name) != _info.Snapshots.end();
}

bool AudioMixer::TransitionToSnapshot(const std::string& name, double seconds) {
    const auto snapshot = std::ranges::find(_info.Snapshots, name, &AudioMixerSnapshotInfo::Name);
    if (snapshot == _info.Snapshots.end()) return false;

    _target = name;
    // Starts from the volumes of this moment, so a transition that interrupts another does not
    // jump.
    _fromDb = _volumesDb;
    _toDb.clear();
    for (const AudioMixerGroupInfo& group : _info.Groups) {
        const auto set = snapshot->VolumesDb.find(group.Name);
        _toDb.push_back(set == snapshot->VolumesDb.end() ? group.VolumeDb : set->second);
    }
    _transitionSeconds = std::max(seconds, 0.0);
    _transitionElapsed = 0;
    // With zero seconds this lands on the snapshot at once; otherwise the volumes stay as they are
    // for now.
    Advance(0);
    return true;
}

bool AudioMixer::SetFloat(const std::string& parameter, float value) {
    const auto found = _parameters.find(parameter);
    if (found == _parameters.end()) return false;

    found->second = value;
    // Summed afresh, because several parameters may shift one group and repeated calls must not
    // pile up.
    std::ranges::fill(_offsetsDb, 0.0f);
    for (const AudioMixerParameterInfo& info : _info.Parameters) {
        _offsetsDb[static_cast<std::size_t>(FindGroup(info.Group))] += _parameters.at(info.Name);
    }
    return true;
}

std::optional<float> AudioMixer::GetFloat(const std::string& parameter) const {
    const auto found = _parameters.find(parameter);
    if (found == _parameters.end()) return std::nullopt;
    return found->second;
}

float AudioMixer::GroupGain(int group) const {
    float db = 0;
    for (int at = group; at >= 0; at = _parents[static_cast<std::size_t>(at)]) {
        // A group at -6 dB under a root at -14 dB comes to -20 dB, a gain of 0.1.
        db += _volumesDb[static_cast<std::size_t>(at)] + _offsetsDb[static_cast<std::size_t>(at)];
    }
    if (db <= SilentDb) return 0;
    return std::pow(10.0f, db / 20);
}

void AudioMixer::Advance(double seconds) {
    if (_toDb.empty()) return;

    _transitionElapsed += seconds;
    const double progress = _transitionSeconds <= 0 ? 1 : std::min(_transitionElapsed / _transitionSeconds, 1.0);
    for (std::size_t group = 0; group < _volumesDb.size(); ++group) {
        // Measured from the fixed start: going from 0 to -20 dB in 2 seconds, half a second gives
        // -5 dB.
        _volumesDb[group] = static_cast<float>(_fromDb[group] + (_toDb[group] - _fromDb[group]) * progress);
    }
    if (progress >= 1) _toDb.clear();
}

} // namespace Engine
