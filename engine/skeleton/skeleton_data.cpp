/*
 * Answers lookups by name in a skeleton's shared data and keeps the mix times between its
 * animations. A Find method reports a missing name as -1 or null, while a Get method goes through
 * one helper that throws with the skeleton's name and the missing one.
 */
#include "engine/skeleton/skeleton_data.h"

#include <algorithm>

#include "sdk/core/exceptions.h"

namespace Engine {
namespace {

template <typename Value>
const Value& Require(const std::map<QString, Value>& values, const QString& name, const char* kind,
                     const QString& skeleton) {
    const auto found = values.find(name);
    if (found != values.end()) return found->second;
    throw Vantor::ArgumentException(QString("Skeleton '%1' has no %2 '%3'").arg(skeleton, kind, name).toStdString());
}

} // namespace

int SkeletonData::FindBone(const QString& name) const {
    const auto found = std::ranges::find(Bones, name, &BoneData::Name);
    return found == Bones.end() ? -1 : static_cast<int>(found - Bones.begin());
}

const SkeletonAnimation* SkeletonData::FindAnimation(const QString& name) const {
    const auto found = Animations.find(name);
    return found == Animations.end() ? nullptr : &found->second;
}

QStringList SkeletonData::AnimationNames() const {
    QStringList names;
    for (const auto& [name, animation] : Animations) names.append(name);
    return names;
}

const SkeletonAnimation& SkeletonData::GetAnimation(const QString& name) const {
    return Require(Animations, name, "animation", Name);
}

const Skin& SkeletonData::GetSkin(const QString& name) const {
    return Require(Skins, name, "skin", Name);
}

void SkeletonData::SetMix(const QString& from, const QString& to, float seconds) {
    // The key is two addresses inside Animations, which stay valid because map nodes do not move.
    // The pair is ordered, so a mix from walk to run says nothing of run to walk.
    _mixes[{&GetAnimation(from), &GetAnimation(to)}] = seconds;
}

// Matches by address, so a copy of an animation gets DefaultMix.
float SkeletonData::Mix(const SkeletonAnimation& from, const SkeletonAnimation& to) const {
    const auto found = _mixes.find({&from, &to});
    return found == _mixes.end() ? DefaultMix : found->second;
}

} // namespace Engine
