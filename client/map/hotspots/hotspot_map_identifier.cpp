/*
 * Drives the look and the tap area of one map marker through animation events on its foreground
 * and background. Setup clears both layers and plays the entrance for the hotspot's type; later
 * calls switch the ready cue and play the exit. Two flags remember which cue is showing, so
 * repeated updates do not restart an animation. The visuals are pooled, so setup has to run on
 * each use before any cue.
 */
#include "client/map/hotspots/hotspot_map_identifier.h"

#include "client/map/camera/map_camera.h"
#include "client/ui/animation/skeleton_handler.h"
#include "engine/input/input.h"
#include "engine/skeleton/skeleton.h"
#include "logic/board/item_type.h"

namespace Client {

using namespace Engine;
using GameLogic::HotspotType;

namespace {

constexpr const char* MergeGoalTrack = "MergeGoal";
constexpr const char* MergeGridTrack = "MergeGrid";
constexpr const char* UnlockAreaTrack = "UnlockArea";

// A layer without a skeleton handler has nothing to clear and is passed over.
void ClearSkeleton(AnimationRunner& runner) {
    if (auto* handler = GetComponent<SkeletonHandler>(runner.Object())) handler->SetEmptyAnimations();
}

} // namespace

void HotspotMapIdentifier::SetupWithTransition(HotspotType hotspotType) {
    SetColliderEnabled(true);
    ClearSkeleton(*_iconForeground);
    ClearSkeleton(*_iconBackground);
    // A tap area of 80 by 60 is placed at (40, 30). Types not listed leave before any entrance is
    // played, and the end of content shares the merge goal's.
    switch (hotspotType) {
        case HotspotType::MergeGoal:
        case HotspotType::EndOfContent:
        case HotspotType::MergeGrid:
        case HotspotType::UnlockArea:
            // The marker stands on its tap area's bottom left corner.
            SetLocalPosition(_collider, SizeOf(_collider) / 2);
            break;
        default: return;
    }
    if (hotspotType == HotspotType::MergeGrid) {
        SetupMergeGridHotspot();
    } else if (hotspotType == HotspotType::UnlockArea) {
        SetupUnlockAreaHotspot();
    } else {
        SetupMergeGoalHotspot();
    }
}

void HotspotMapIdentifier::SetupMergeGoalHotspot() {
    Play("AppearPointer", "MergeGoal_Appear", MergeGoalTrack);
    // A pooled visual may have left as a ready goal; with the flag still up, the next ready cue
    // would be skipped.
    _canBeCompleted = false;
    SetColliderEnabled(true);
}

void HotspotMapIdentifier::ShowAskedItem(std::optional<GameLogic::ItemType> item) const {
    auto* icon = qobject_cast<Skeleton*>(_iconForeground->Object());
    if (!icon) return;
    const QString skin = item ? QString::fromStdString(Vantor::EnumToString(*item)) : QString();
    // Skins go by the item's enum name, checked against the skeleton's data first, so a name it
    // does not have is never requested.
    icon->SetSkin(icon->Data().Skins.contains(skin) ? skin : QString());
}

QString HotspotMapIdentifier::AskedItemSkin() const {
    const auto* icon = qobject_cast<const Skeleton*>(_iconForeground->Object());
    return icon ? icon->SkinName() : QString();
}

void HotspotMapIdentifier::SetupMergeGridHotspot() {
    Play("AppearPointer", "MergeGrid_Appear", MergeGridTrack);
    SetColliderEnabled(true);
}

void HotspotMapIdentifier::SetupUnlockAreaHotspot() {
    // A pooled visual may come from another unlock area that could be unlocked.
    _canBeUnlocked = false;
    Play("AppearPointer", "UnlockAreaAppear", UnlockAreaTrack);
    SetColliderEnabled(true);
}

void HotspotMapIdentifier::MergeGoalCanBeCompleted() {
    // Rechecks call this for goals that are already ready, and without the guard each would replay
    // the animation.
    if (_canBeCompleted) return;
    Play(nullptr, "MergeGoal_CanBeCompleted", MergeGoalTrack);
    _canBeCompleted = true;
}

void HotspotMapIdentifier::MergeGoalCanNotBeCompleted() {
    // Acts only on a marker showing the ready cue, so a fresh one does not play a step back.
    if (!_canBeCompleted) return;
    Play(nullptr, "MergeGoal_CanNotBeCompleted", MergeGoalTrack);
    _canBeCompleted = false;
}

void HotspotMapIdentifier::AreaCanBeUnlocked() {
    if (_canBeUnlocked) return;
    Play(nullptr, "UnlockAreaCanBeUnlocked", UnlockAreaTrack);
    _canBeUnlocked = true;
}

void HotspotMapIdentifier::CompleteMergeGoal() {
    Play("CompletePointer", "MergeGoal_Complete", MergeGoalTrack);
    // Stops taps during the exit animation; the next setup switches the collider on again.
    SetColliderEnabled(false);
}

void HotspotMapIdentifier::UnlockArea() {
    Play("CompletePointer", "UnlockAreaUnlock", UnlockAreaTrack);
    SetColliderEnabled(false);
}

Vector2 HotspotMapIdentifier::GetCenterPosition() const {
    const Vector2 centre = WorldRect(_collider).Center();
    const MapCamera* camera = MapCamera::Instance();
    // With a map camera the centre is converted to a map position; without one the world position
    // is returned.
    return camera ? camera->MapPositionOf(_collider, LocalRect(_collider).Center()) : centre;
}

Rect HotspotMapIdentifier::TapArea() const {
    return WorldRect(_collider);
}

bool HotspotMapIdentifier::ColliderEnabled() const {
    return IsHitTarget(_collider);
}

void HotspotMapIdentifier::SetColliderEnabled(bool enabled) const {
    SetHitTarget(_collider, enabled);
}

void HotspotMapIdentifier::Play(const char* background, const char* foreground, const char* track) const {
    // A null background leaves that layer as it is, which the cue changes rely on.
    if (background) _iconBackground->HandleManualEvent(background);
    _iconForeground->HandleManualEvent(foreground, track);
}

} // namespace Client
