// An item that plays a skeleton. Its art is fitted into the item, around the centre, and tinted by its colour. It moves
// and raises its events on the frame clock while it is active, whether or not anything is drawn.
#pragma once

#include <QPointer>
#include <QVector2D>
#include <optional>

#include "engine/graphics/graphic.h"
#include "engine/skeleton/animation_tracks.h"

namespace Engine {

class Skeleton;

/// One bone of one skeleton, as it is posed now. Positions are y-up, in the units of the skeleton's item.
class Bone {
public:
    Bone() = default;
    Bone(Skeleton* skeleton, int index);

    /// False for a bone that was not found, and once its skeleton is gone. Everything else throws then.
    explicit operator bool() const;

    Bone Parent() const;
    QVector2D LocalPosition() const;
    QVector2D LocalScale() const;
    float LocalRotation() const;
    float Alpha() const;
    /// From the skeleton's centre.
    QVector2D WorldPosition() const;

private:
    Skeleton& Owner() const;

    QPointer<Skeleton> _skeleton;
    int _index = -1;
};

class Skeleton : public Graphic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString source READ Source WRITE SetSource NOTIFY lookChanged)
    Q_PROPERTY(QString skin MEMBER _skinName WRITE LoadSkin NOTIFY lookChanged)
    /// Loops on track 0 from the start, for a skeleton that nothing else drives.
    Q_PROPERTY(QString animation MEMBER _startingAnimation)
    Q_PROPERTY(float timeScale MEMBER TimeScale)

public:
    explicit Skeleton(QQuickItem* parent = nullptr);

    float TimeScale = 1;
    /// A frozen skeleton is still drawn, but its time stands still.
    bool Frozen = false;

    /// A source that cannot be loaded is logged as an error and leaves a skeleton without bones.
    QString Source() const { return _data->Name; }
    void SetSource(const QString& source);
    SkeletonData& Data() const { return *_data; }
    void SetData(std::shared_ptr<SkeletonData> data);

    /// Throws for a skin that the skeleton lacks.
    void SetSkin(const QString& name);
    const QString& SkinName() const { return _skinName; }

    /// While switched off, the skeleton neither moves nor shows; its child items do.
    bool IsRendering() const { return _rendering; }
    void SetRendering(bool rendering);

    /// Shows the whole silhouette in one colour.
    void SetFlatFill(std::optional<QColor> color);

    /// Setting and adding throw for an animation that the skeleton lacks.
    void SetAnimation(int track, const QString& animation, bool loop);
    void AddAnimation(int track, const QString& animation, bool loop, float delay = 0);
    void ClearTrack(int track);
    void SetEmptyAnimations(float mixSeconds);
    void JumpToTime(int track, float seconds, bool skipEvents, bool stop);
    const TrackEntry* CurrentEntry(int track) const { return _tracks.Current(track); }

    Bone FindBone(const QString& name);

    /// The frame clock's step.
    void Advance(float deltaSeconds);

Q_SIGNALS:
    void EventRaised(const Engine::TrackEntry& entry, const QString& name);
    /// An entry has finished a pass.
    void Completed(const Engine::TrackEntry& entry);
    /// An entry has left its track.
    void Ended(const Engine::TrackEntry& entry);

private:
    friend class Bone;

    struct PosedBone {
        QTransform World; // y-down, in the skeleton's own units
        qreal Alpha = 1;
    };

    /// A bone's picture as it was last rasterized, so that mere movement looks nothing up.
    struct BonePicture {
        const QString* Key = nullptr;
        qreal Fill = 1;
        QImage Image;
        QRectF Rect;
    };

    void componentComplete() override;
    void Compose(std::vector<PlacedImage>& images, qreal pixelsPerUnit) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

    void LoadSkin(const QString& name);
    void TracksChanged();
    void InvalidatePose();
    void RepaintIfPoseChanged();
    /// Tells the frame pacer how far the pose moved since the one before.
    void TellStep() const;
    void DeliverEvents();
    void EvaluatePose();
    qreal ArtScale() const;
    const BonePicture& PictureOf(size_t bone, qreal pixelsPerArtUnit);

    std::shared_ptr<SkeletonData> _data;
    AnimationTracks _tracks;
    QString _skinName;
    const Skin* _skin = nullptr;
    QString _startingAnimation;
    std::optional<QColor> _flatFill;
    bool _rendering = true;
    bool _onClock = false;
    bool _delivering = false;

    bool _poseIsStale = true;
    std::vector<BonePose> _poses;
    std::vector<BonePose> _previousPoses;
    std::vector<PosedBone> _posed;
    std::vector<PosedBone> _previousPosed;
    std::vector<BonePicture> _pictures;
    std::pair<qreal, QRgb> _picturesLook; // the pixel density and tint that they were made for
};

} // namespace Engine
