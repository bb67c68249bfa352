// How the estate map was left: the poses of its animated objects, and the decorations on show.
#pragma once

#include "logic/actions/player_action.h"
#include "logic/player/decorations/decoration_id.h"

namespace GameLogic {

// Names one track of one object. Unlike the engine variant below, it accepts a null object or
// track name, which Execute passes on as an empty string.
struct ProgressStateUpdateStoredAnimationState final : PlayerAction {
    Nullable<std::string> GameObjectName;
    Nullable<std::string> AnimationTrackName;
    // The only one of the three names that stays null on its way to the progress state.
    Nullable<std::string> AnimationName;

    ProgressStateUpdateStoredAnimationState() = default;
    ProgressStateUpdateStoredAnimationState(Nullable<std::string> gameObjectName,
                                            Nullable<std::string> animationTrackName,
                                            Nullable<std::string> animationName)
        : GameObjectName(std::move(gameObjectName)),
          AnimationTrackName(std::move(animationTrackName)),
          AnimationName(std::move(animationName)) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(ProgressStateUpdateStoredAnimationState);

// Has no track, so the object's name alone says what is animated.
struct ProgressStateUpdateStoredEngineAnimationState final : PlayerAction {
    // Must be set: Execute returns an error on null, in a dry run too.
    Nullable<std::string> GameObjectName;
    Nullable<std::string> AnimationName;

    ProgressStateUpdateStoredEngineAnimationState() = default;
    ProgressStateUpdateStoredEngineAnimationState(Nullable<std::string> gameObjectName,
                                                  Nullable<std::string> animationName)
        : GameObjectName(std::move(gameObjectName)), AnimationName(std::move(animationName)) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(ProgressStateUpdateStoredEngineAnimationState);

// Execute refuses a negative slot first, then a decoration the player doesn't own, then a slot at
// or above the serializer's collection limit.
struct SelectDecorationForSlot final : PlayerAction {
    // The type is qualified because the member has the same name and hides it inside the struct.
    GameLogic::DecorationId DecorationId;
    // Counts from 0, so the third slot is 2.
    int32_t ZeroBasedSlotNumber = 0;

    SelectDecorationForSlot() = default;
    SelectDecorationForSlot(GameLogic::DecorationId decorationId, int32_t zeroBasedSlotNumber)
        : DecorationId(decorationId), ZeroBasedSlotNumber(zeroBasedSlotNumber) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(SelectDecorationForSlot);

} // namespace GameLogic
