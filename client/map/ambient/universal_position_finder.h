// Where on the map each named camera target is: the tagged markers of the scene, and for each decoration placed in a
// slot, the droplet of that slot. The map camera scrolls to these points, and dialogues read them.
#pragma once

#include <map>
#include <vector>

#include "client/app/singleton.h"
#include "client/map/camera/camera_sources.h"
#include "client/map/decorations/decoration_binder.h"
#include "client/map/decorations/decoration_spot_clickable.h"
#include "logic/player/story/camera_targets.h"

namespace Client {

class UniversalPositionFinder : public Singleton<UniversalPositionFinder>, public ICameraTargets {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr const char* LogTag = "CameraPositionFinder";
    static constexpr const char* CameraMoveTargetTag = "CameraMoveTarget";

    /// In the map's world; the origin, with an error, for a name that nothing gives.
    Engine::Vector2 FindCameraTargetWithName(GameLogic::CameraTargetName name);
    /// Keeps what an earlier scan found: a name found twice is reported, and the later object kept.
    void FindAllCameraTargets();
    void SearchDecorationTargets(const GameLogic::PlayerModel& player);

    // ICameraTargets. A name that is missing makes it look again, as `FindCameraTargetWithName` does.
    Engine::Vector2 GetCameraTargetPosition(GameLogic::CameraTargetName target) const override {
        return const_cast<UniversalPositionFinder*>(this)->FindCameraTargetWithName(target);
    }

    /// Found on first use and kept, inactive ones included.
    const std::vector<Engine::Ref<DecorationSpotClickable>>& Spots();
    const std::vector<Engine::Ref<DecorationBinder>>& Targets();

protected:
    void Start() override;

private:
    std::map<GameLogic::CameraTargetName, Engine::Ref<QQuickItem>> _cameraMoveTargets;
    std::optional<std::vector<Engine::Ref<DecorationBinder>>> _decorationTargets;
    std::optional<std::vector<Engine::Ref<DecorationSpotClickable>>> _decorationSpots;
};

} // namespace Client
