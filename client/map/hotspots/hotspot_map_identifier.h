// The marker visual's two animated icons and its tap area. The hotspot controller sets it up for a hotspot's type and
// gives it its cues; the camera scrolls to its centre.
#pragma once

#include <optional>

#include "logic/board/item_type.h"

#include "client/ui/animation/animation_runner.h"
#include "engine/scene/component.h"
#include "logic/player/hotspots/hotspot_definition.h"

namespace Client {

class HotspotMapIdentifier : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Client::AnimationRunner, iconBackground)
    ENGINE_REFERENCE(Client::AnimationRunner, iconForeground)
    /// The tap area. Its centre is the marker's centre.
    ENGINE_REFERENCE(QQuickItem, collider)

public:
    void SetupWithTransition(GameLogic::HotspotType hotspotType);

    void SetupMergeGoalHotspot();
    /// A goal's icon is the item that it asks for, where the icon has a picture of it; other goals show the tools.
    void ShowAskedItem(std::optional<GameLogic::ItemType> item) const;
    QString AskedItemSkin() const;
    void SetupMergeGridHotspot();
    void SetupUnlockAreaHotspot();
    // Each cue plays only when it changes.
    void MergeGoalCanBeCompleted();
    void MergeGoalCanNotBeCompleted();
    void AreaCanBeUnlocked();
    void CompleteMergeGoal();
    void UnlockArea();

    /// In the map's world.
    Engine::Vector2 GetCenterPosition() const;
    /// Where a tap lands on the marker, on the screen.
    Engine::Rect TapArea() const;
    bool CanBeCompleted() const { return _canBeCompleted; }
    bool CanBeUnlocked() const { return _canBeUnlocked; }
    bool ColliderEnabled() const;

private:
    void SetColliderEnabled(bool enabled) const;
    void Play(const char* background, const char* foreground, const char* track) const;

    bool _canBeCompleted = false;
    bool _canBeUnlocked = false;
};

} // namespace Client
