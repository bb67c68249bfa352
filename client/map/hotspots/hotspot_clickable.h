// The tap on a marker visual: a popup for a merge goal, the completion of an unlock area whose level is reached.
// One switch turns all of them off while popups or the board cover the map; the popup stack, the board view and the
// language popup flip it.
#pragma once

#include "client/map/scene/map_tap_handler.h"
#include "logic/player/hotspots/hotspot_definition.h"

namespace Client {

class HotspotClickable : public MapTapHandler {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_PROPERTY(float, mouseDownScale, 0.9f)

public:
    static bool CanBeClicked();
    static void EnableHotspotClicks();
    static void DisableHotspotClicks();

    GameLogic::HotspotId GetHotspotId() const { return _uniqueId; }
    GameLogic::HotspotType GetHotspotType() const { return _hotspotType; }
    void SetupTypeAndId(GameLogic::HotspotId id, GameLogic::HotspotType type);

    /// What a click does, without the press.
    Q_INVOKABLE void OpenHotspotPanel();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    bool TakesTaps() const override { return CanBeClicked(); }
    /// Squashes the marker while the finger is on it.
    void Pressed() override;
    void Settled() override;
    void Tapped() override;

private:
    void Initialize();

    GameLogic::HotspotId _uniqueId{};
    GameLogic::HotspotType _hotspotType = GameLogic::HotspotType::Undefined;
    Engine::Vector2 _initScale{1, 1};
    bool _initialized = false;
};

} // namespace Client
