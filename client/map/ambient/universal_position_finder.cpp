/*
 * Fills one map from target names to scene objects, first from tagged markers, then from
 * decoration binders, whose entries replace a marker of the same name. The decoration part needs
 * the player's config, so Start scans the markers at once and leaves a routine waiting for the
 * model. Positions are read from the objects at lookup, so a target that moves is still found
 * where it stands.
 */
#include "client/map/ambient/universal_position_finder.h"

#include "client/app/session/vantor_client.h"
#include "client/map/ambient/camera_move_target.h"
#include "client/map/ambient/map_position.h"
#include "client/map/ambient/scene_tags.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/decorations/decoration_info.h"
#include "logic/player/player_model.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;

void UniversalPositionFinder::Start() {
    FindAllCameraTargets();
    StartRoutine([this]() -> Routine {
        while (!VantorClient::PlayerModel()) co_await EndOfFrame();
        SearchDecorationTargets(*VantorClient::PlayerModel());
    });
}

void UniversalPositionFinder::FindAllCameraTargets() {
    const std::vector<QQuickItem*> tagged = FindObjectsWithTag(CameraMoveTargetTag);
    CLog::Log("[{0}] Found {1} camera move targets", LogTag, tagged.size());
    for (QQuickItem* object : tagged) {
        const auto* target = GetComponent<CameraMoveTarget>(object);
        // A tagged object without the component is filed under None, so two of them count as a
        // double definition.
        const CameraTargetName name = target ? target->CameraTargetName() : CameraTargetName::None;
        if (_cameraMoveTargets.contains(name))
            CLog::Error("[{0}] Double definition camera move target of: {1}", LogTag, name);
        _cameraMoveTargets[name] = object;
    }
    if (const Ptr<PlayerModel> player = VantorClient::PlayerModel()) SearchDecorationTargets(*player);
}

void UniversalPositionFinder::SearchDecorationTargets(const PlayerModel& player) {
    std::map<int, QQuickItem*> spotsBySlot;
    for (const DecorationSpotClickable* spot : Spots()) {
        // The first spot found for a slot wins; later ones with the same number are ignored.
        if (spot) spotsBySlot.try_emplace(spot->SlotNumber(), spot->Object());
    }
    for (const DecorationBinder* binder : Targets()) {
        if (!binder) continue;
        const DecorationInfo* decoration = player.Config().Decorations.TryGetValue(binder->DecorationId());
        const auto spot = spotsBySlot.find(binder->SlotNumber());
        if (!decoration || spot == spotsBySlot.end()) continue;
        // The target is the slot's spot, not the binder's own object: a binder for slot 3 points
        // to the spot numbered 3. Which decoration the player has in the slot is not read here.
        _cameraMoveTargets[decoration->CameraTargetName] = spot->second;
    }
}

Vector2 UniversalPositionFinder::FindCameraTargetWithName(CameraTargetName name) {
    const auto find = [&]() -> QQuickItem* {
        const auto found = _cameraMoveTargets.find(name);
        // An entry whose object reference is null counts as missing, so it too leads to a new
        // scan.
        return found == _cameraMoveTargets.end() ? nullptr : found->second.Get();
    };
    QQuickItem* target = find();
    if (!target) {
        FindAllCameraTargets();
        target = find();
    }
    if (!target) {
        CLog::Error("[{0}] Cannot find camera move target named: {1}", LogTag, name);
        return {};
    }
    return MapPosition(target);
}

const std::vector<Ref<DecorationSpotClickable>>& UniversalPositionFinder::Spots() {
    // The optional tells "not searched yet" from "found none": an empty result is kept as well,
    // and spots created later are not picked up.
    if (!_decorationSpots) {
        const auto found = FindAllInScene<DecorationSpotClickable>(Search::All);
        _decorationSpots.emplace(found.begin(), found.end());
    }
    return *_decorationSpots;
}

const std::vector<Ref<DecorationBinder>>& UniversalPositionFinder::Targets() {
    if (!_decorationTargets) {
        const auto found = FindAllInScene<DecorationBinder>(Search::All);
        _decorationTargets.emplace(found.begin(), found.end());
    }
    return *_decorationTargets;
}

} // namespace Client
