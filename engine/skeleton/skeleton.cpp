/*
 * Plays a skeleton's tracks, works out where its bones are and composes their pictures for
 * drawing. A change to the tracks marks the pose stale, and `EvaluatePose` recomputes it when a
 * `Bone` is read, a step moved something or the item is composed. `_poses` holds the bones' own
 * values and `_posed` what these give together with the parents', both by bone index. Events wait
 * in the tracks until `DeliverEvents` sends them out, after the change that caused them is
 * complete.
 */
#include "engine/skeleton/skeleton.h"

#include <algorithm>

#include "engine/app/service.h"
#include "engine/frame/frame_clock.h"
#include "engine/frame/guard.h"
#include "engine/frame/visible_motion.h"
#include "engine/graphics/picture_cache.h"
#include "sdk/core/exceptions.h"

namespace Engine {
namespace {

// Only skeletons that were given something to play are stepped.
class SkeletonClock {
public:
    std::vector<QPointer<Skeleton>> Playing;

private:
    void Update() {
        std::erase(Playing, nullptr);
        // By index and only so far: listeners start other skeletons, which take their first step in the next frame.
        for (size_t i = 0, count = Playing.size(); i < count; ++i) {
            Skeleton* skeleton = Playing[i];
            // A listener called earlier in this loop may have deleted the skeleton, hence the null
            // test. While it is frozen, hidden or not rendering, its time stands still and is not
            // made up later.
            if (skeleton && !skeleton->Frozen && skeleton->IsRendering() && skeleton->isVisible())
                skeleton->Advance(Time::Delta());
        }
    }

    Vantor::Subscription _phase = FrameClock::OnPhase(FramePhase::Animation, [this] { Update(); });
};

// A pose has y pointing up and turns anticlockwise, while the item's y points down, so a position
// of (10, 20) becomes a translation by (10, -20). A point is scaled first, then rotated, then
// moved.
QTransform LocalTransform(const BonePose& pose) {
    return QTransform::fromTranslate(pose.Position.x(), -pose.Position.y())
        .rotate(-pose.Rotation)
        .scale(pose.Scale.x(), pose.Scale.y());
}

QColor Multiplied(const QColor& a, const QColor& b) {
    return QColor::fromRgbF(a.redF() * b.redF(), a.greenF() * b.greenF(), a.blueF() * b.blueF());
}

} // namespace

Bone::Bone(Skeleton* skeleton, int index) : _skeleton(skeleton), _index(index) {}

Bone::operator bool() const {
    // Tested against the present data, so a handle can turn false when the source changes. The
    // parent of a root has a negative index and is false too.
    return _skeleton && _index >= 0 && _index < std::ssize(_skeleton->Data().Bones);
}

Bone Bone::Parent() const {
    return {_skeleton, Owner().Data().Bones[_index].Parent};
}

QVector2D Bone::LocalPosition() const {
    Skeleton& owner = Owner();
    return QVector2D(owner._poses[_index].Position * owner.ArtScale());
}

QVector2D Bone::LocalScale() const {
    return QVector2D(Owner()._poses[_index].Scale);
}

float Bone::LocalRotation() const {
    return static_cast<float>(Owner()._poses[_index].Rotation);
}

float Bone::Alpha() const {
    return static_cast<float>(Owner()._posed[_index].Alpha);
}

QVector2D Bone::WorldPosition() const {
    Skeleton& owner = Owner();
    const QTransform& world = owner._posed[_index].World;
    // The sign turns y up again. The origin is that of the art, which `Compose` puts at the centre
    // of the item.
    return QVector2D(QPointF(world.dx(), -world.dy()) * owner.ArtScale());
}

Skeleton& Bone::Owner() const {
    if (!*this) throw Vantor::NullReferenceException("There is no such bone");
    // A `Bone` reads poses through here, so a value asked for right after a change of animation is
    // already the new one.
    _skeleton->EvaluatePose();
    return *_skeleton;
}

Skeleton::Skeleton(QQuickItem* parent) : Graphic(parent), _data(std::make_shared<SkeletonData>()), _tracks(_data) {
    connect(this, &Graphic::lookChanged, this, [this] { _pictures.clear(); });
}

void Skeleton::SetSource(const QString& source) {
    if (source == Source()) return;

    auto data = std::make_shared<SkeletonData>();
    if (!source.isEmpty()) Guarded([&] { data = SkeletonData::Load(source); });
    SetData(std::move(data));
}

void Skeleton::SetData(std::shared_ptr<SkeletonData> data) {
    _data = std::move(data);
    _tracks = AnimationTracks(_data);
    _skin = nullptr;
    _poseIsStale = true;
    // Before completion the name may be one that QML set ahead of the source, so it is kept for
    // `componentComplete`. Later it belongs to the data just replaced.
    if (isComponentComplete()) _skinName.clear();
    if (!_data->Size.isEmpty()) setImplicitSize(_data->Size.width(), _data->Size.height());
    Q_EMIT lookChanged();
}

void Skeleton::SetSkin(const QString& name) {
    const Skin* skin = name.isEmpty() ? nullptr : &_data->GetSkin(name);
    _skinName = name;
    if (std::exchange(_skin, skin) != skin) Q_EMIT lookChanged();
}

void Skeleton::SetRendering(bool rendering) {
    if (std::exchange(_rendering, rendering) != rendering) Repaint();
}

void Skeleton::SetFlatFill(std::optional<QColor> color) {
    if (std::exchange(_flatFill, color) != color) Q_EMIT lookChanged();
}

void Skeleton::SetAnimation(int track, const QString& animation, bool loop) {
    _tracks.Set(track, animation, loop);
    TracksChanged();
}

void Skeleton::AddAnimation(int track, const QString& animation, bool loop, float delay) {
    _tracks.Add(track, animation, loop, delay);
    TracksChanged();
}

void Skeleton::ClearTrack(int track) {
    _tracks.Clear(track);
    TracksChanged();
}

void Skeleton::SetEmptyAnimations(float mixSeconds) {
    _tracks.SetEmptyAnimations(mixSeconds);
    TracksChanged();
}

void Skeleton::JumpToTime(int track, float seconds, bool skipEvents, bool stop) {
    TrackEntry* entry = _tracks.Current(track);
    if (!entry) return;

    entry->TrackTime = seconds;
    // Without this, the next step raises what was jumped over: after a jump from 1 to 3, the
    // events in that span, even with `stop` set.
    if (skipEvents) entry->AnimationLast = seconds;
    if (stop) entry->TimeScale = 0;
    InvalidatePose();
}

Bone Skeleton::FindBone(const QString& name) {
    return {this, _data->FindBone(name)};
}

void Skeleton::Advance(float deltaSeconds) {
    // The pose comes first, so that listeners find the bones where this step left them. Events go
    // out even when nothing moved.
    if (_tracks.Advance(deltaSeconds * TimeScale)) RepaintIfPoseChanged();
    DeliverEvents();
}

void Skeleton::componentComplete() {
    Graphic::componentComplete();
    LoadSkin(_skinName);
    if (!_startingAnimation.isEmpty()) Guarded([&] { SetAnimation(0, _startingAnimation, true); });
}

// QML sets properties in no fixed order, so the skin waits for the source.
void Skeleton::LoadSkin(const QString& name) {
    _skinName = name;
    if (isComponentComplete()) Guarded([&] { SetSkin(name); });
}

void Skeleton::TracksChanged() {
    if (!std::exchange(_onClock, true)) Service<SkeletonClock>().Playing.emplace_back(this);
    InvalidatePose();
    DeliverEvents();
}

void Skeleton::InvalidatePose() {
    _poseIsStale = true;
    Repaint();
}

// The rests of a looping animation draw nothing.
void Skeleton::RepaintIfPoseChanged() {
    const bool wasStale = std::exchange(_poseIsStale, true);
    // Swapping keeps the former pose for the comparison without a copy; `EvaluatePose` then writes
    // over the older buffers in full.
    _previousPoses.swap(_poses);
    _previousPosed.swap(_posed);
    EvaluatePose();
    if (!wasStale && _poses == _previousPoses) return;

    Repaint();
    TellStep();
}

void Skeleton::TellStep() const {
    if (!_rendering) return;
    if (_previousPosed.size() != _posed.size() || _previousPoses.size() != _poses.size())
        return VisibleMotion::NoteJump(*this);

    double moved = 0;
    double fade = 0;
    for (size_t i = 0; i < _posed.size(); ++i) {
        const PosedBone& before = _previousPosed[i];
        const PosedBone& after = _posed[i];
        if (before.Alpha <= 0 && after.Alpha <= 0) continue;
        if (_poses[i].Picture != _previousPoses[i].Picture) return VisibleMotion::NoteJump(*this);

        fade =
            std::max({fade, std::abs(after.Alpha - before.Alpha), std::abs(_poses[i].Fill - _previousPoses[i].Fill)});
        const QRectF& rect = _data->Bones[i].PictureRect;
        // The corners are enough: the transforms are affine, so no point inside the rectangle
        // moves further than the corner that moves most.
        for (const QPointF corner : {rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight()}) {
            moved = std::max(moved, QLineF(before.World.map(corner), after.World.map(corner)).length());
        }
    }
    VisibleMotion::NoteStep(*this, moved * ArtScale() * VisibleMotion::PixelsPerUnit(*this), fade);
}

// What a listener causes is delivered after the event that it is handling, never inside it.
void Skeleton::DeliverEvents() {
    // A call from within a listener returns here, and the loop already running takes up the events
    // it added.
    if (_tracks.Events.empty() || std::exchange(_delivering, true)) return;

    const QPointer alive(this);
    while (!_tracks.Events.empty()) {
        const TrackEvent event = std::move(_tracks.Events.front());
        _tracks.Events.pop_front();
        Guarded([&] {
            switch (event.What) {
                case TrackEvent::Kind::Named: Q_EMIT EventRaised(*event.Entry, event.Name); break;
                case TrackEvent::Kind::Complete: Q_EMIT Completed(*event.Entry); break;
                case TrackEvent::Kind::End: Q_EMIT Ended(*event.Entry); break;
            }
        });
        // A listener may have deleted the skeleton, and then no member can be touched, not even
        // the flag below.
        if (!alive) return;
    }
    _delivering = false;
}

void Skeleton::EvaluatePose() {
    if (!std::exchange(_poseIsStale, false)) return;

    const std::vector<BoneData>& bones = _data->Bones;
    _poses.resize(bones.size());
    _posed.resize(bones.size());
    _tracks.Apply(_poses);
    for (size_t i = 0; i < bones.size(); ++i) {
        // Parents have to come before their children in the data, as the parent's entry in
        // `_posed` is read within the same pass. Alpha multiplies down the chain: 0.5 in the
        // parent and 0.5 in the child give 0.25.
        const PosedBone parent = bones[i].Parent < 0 ? PosedBone() : _posed[bones[i].Parent];
        _posed[i] = {LocalTransform(_poses[i]) * parent.World, std::clamp(_poses[i].Alpha, 0.0, 1.0) * parent.Alpha};
    }
}

qreal Skeleton::ArtScale() const {
    // Fits the whole art without distorting it: 200 by 100 in an item of 300 by 300 gives 1.5, not
    // 3. Data without a size gives 0, and `Compose` then draws nothing.
    return _data->Size.isEmpty() ? 0 : std::min(width() / _data->Size.width(), height() / _data->Size.height());
}

void Skeleton::Compose(std::vector<PlacedImage>& images, qreal pixelsPerUnit) {
    const qreal scale = ArtScale();
    if (!_rendering || scale <= 0) return;

    const std::pair look(pixelsPerUnit * scale, Color().rgb());
    if (std::exchange(_picturesLook, look) != look) _pictures.clear();
    _pictures.resize(_data->Bones.size());
    EvaluatePose();

    const QTransform toItem(scale, 0, 0, scale, width() / 2, height() / 2);
    for (size_t i = 0; i < _pictures.size(); ++i) {
        const BoneData& bone = _data->Bones[i];
        const qreal opacity = _posed[i].Alpha * bone.Color.alphaF() * (_flatFill ? _flatFill->alphaF() : 1);
        if (opacity <= 0) continue;

        const BonePicture& picture = PictureOf(i, pixelsPerUnit * scale);
        if (picture.Image.isNull()) continue;

        images.push_back({picture.Image, picture.Rect, _posed[i].World * toItem, opacity});
        for (int copy = 1; copy < bone.RingCopies; ++copy) {
            // With 6 copies, the first is the bone itself and the others follow at 60 to 300
            // degrees. The turn comes after the bone's own transform and before the parent's, so
            // the ring lies around the parent's origin.
            const QTransform turn = QTransform().rotate(360.0 * copy / bone.RingCopies);
            const QTransform parent = bone.Parent < 0 ? QTransform() : _posed[bone.Parent].World;
            images.push_back(
                {picture.Image, picture.Rect, LocalTransform(_poses[i]) * turn * parent * toItem, opacity});
        }
    }
}

void Skeleton::itemChange(ItemChange change, const ItemChangeData& data) {
    Graphic::itemChange(change, data);
    // Hidden, the bones' pictures go with the graphic's images, which shown again finds them in the cache of
    // pictures or paints them anew.
    if (change == ItemVisibleHasChanged && !data.boolValue) _pictures.clear();
}

const Skeleton::BonePicture& Skeleton::PictureOf(size_t index, qreal pixelsPerArtUnit) {
    const BoneData& bone = _data->Bones[index];
    const BonePose& pose = _poses[index];
    const QString* key = pose.Picture ? pose.Picture : &bone.Picture;
    BonePicture& picture = _pictures[index];
    // Compares addresses, not texts: the names live in the data, and a change of data drops the
    // pictures.
    if (picture.Key == key && picture.Fill == pose.Fill) return picture;

    // Noted before loading, so a picture that is missing or fails to load is not tried again in
    // every frame.
    picture = {key, pose.Fill};
    const QString source = _skin ? _skin->value(pose.Picture ? *key : bone.Name, *key) : *key;
    if (source.isEmpty()) return picture;

    Guarded([&] {
        const PictureLook look{_flatFill.value_or(Multiplied(bone.Color, Color())), _flatFill.has_value(), bone.Filling,
                               pose.Fill};
        // Allows for a bone that the setup pose enlarges: at a scale of 2 it gets twice the pixels
        // along each side. Scaling by an animation is left out, so it causes no new rasterizing.
        const qreal enlargement = std::max({1.0, std::abs(bone.Setup.Scale.x()), std::abs(bone.Setup.Scale.y())});
        picture.Rect = FitInside(NaturalPictureSize(source), bone.PictureRect);
        picture.Image = RasterizePicture(source, PixelsFor(picture.Rect.size(), pixelsPerArtUnit * enlargement), look);
    });
    return picture;
}

} // namespace Engine
