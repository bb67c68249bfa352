// What all instances of one skeleton share: bones, skins and animations, read from the JSON form that
// docs/animation.md describes. Coordinates are y-up from the skeleton's centre; angles are counter-clockwise degrees.
#pragma once

#include <QColor>
#include <QHash>
#include <QSizeF>
#include <QStringList>
#include <map>
#include <memory>
#include <vector>

#include "engine/graphics/fill_method.h"
#include "engine/tween/keyframes.h"

class QJsonObject;

namespace Engine {

/// The animated part of a bone, relative to its parent.
struct BonePose {
    QPointF Position;
    QPointF Scale{1, 1};
    qreal Rotation = 0;
    qreal Alpha = 1;
    qreal Fill = 1;
    const QString* Picture = nullptr; // set by a picture key; points into the skeleton's data

    bool operator==(const BonePose&) const = default;
};

struct BoneData {
    QString Name;
    int Parent = -1; // always an earlier bone
    BonePose Setup;
    QString Picture;
    QRectF PictureRect; // around the bone's origin, in Qt's y-down sense
    QColor Color = Qt::white;
    FillMethod Filling = FillMethod::None;
    int RingCopies = 1;
};

struct TimedName {
    float Time;
    QString Name;
};

struct BoneTimeline {
    int Bone = 0;
    Keyframes Move, Scale, Rotate, Alpha, Fill;
    std::vector<TimedName> Pictures;
};

struct SkeletonAnimation {
    QString Name;
    float Duration = 0;
    std::vector<BoneTimeline> Timelines;
    std::vector<TimedName> Events;
};

/// Maps the name of a bone, or a name used in place of a picture, to a picture source.
using Skin = QHash<QString, QString>;

class SkeletonData {
public:
    /// "lantern" is the asset lantern.skeleton.json, and "items#Flower" a variant within a file. Each is read
    /// once. Throws an error that names the source when it is missing or malformed.
    static std::shared_ptr<SkeletonData> Load(const QString& source);
    static std::shared_ptr<SkeletonData> FromJson(const QString& name, const QByteArray& json);

    QString Name;
    QSizeF Size;
    std::vector<BoneData> Bones; // in draw order
    std::map<QString, Skin> Skins;
    std::map<QString, SkeletonAnimation> Animations;
    float DefaultMix = 0;

    int FindBone(const QString& name) const;
    const SkeletonAnimation* FindAnimation(const QString& name) const;
    QStringList AnimationNames() const;

    /// These throw an error that names what is missing.
    const SkeletonAnimation& GetAnimation(const QString& name) const;
    const Skin& GetSkin(const QString& name) const;

    void SetMix(const QString& from, const QString& to, float seconds);
    float Mix(const SkeletonAnimation& from, const SkeletonAnimation& to) const;

private:
    std::map<std::pair<const SkeletonAnimation*, const SkeletonAnimation*>, float> _mixes;
};

} // namespace Engine
