// A step that story content runs on the player when it appears or is completed. The kinds are in director_actions.h and
// hotspots/hotspot_actions.h.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "logic/vocabulary.h"
#include "sdk/core/nullable.h"
#include "sdk/core/pointers.h"
#include "sdk/serialization/declare.h"

namespace GameLogic {

class IDirectorActionContext {
public:
    virtual ~IDirectorActionContext() = default;
};

class EmptyDirectorActionContext final : public IDirectorActionContext {
public:
    static const EmptyDirectorActionContext Instance;
};

/// Given to the actions of a hotspot's completion and finalization.
class HotspotCompletedContext final : public IDirectorActionContext {
public:
    const HotspotDefinition& Hotspot;

    explicit HotspotCompletedContext(const HotspotDefinition& hotspot) : Hotspot(hotspot) {}
};

class IDirectorAction {
public:
    virtual ~IDirectorAction() = default;

    virtual void Run(PlayerModel& player, const IDirectorActionContext& context) const = 0;
};
VANT_DECLARE(IDirectorAction);

/// The type codes of the kinds.
namespace DirectorActions {
inline constexpr int32_t NoAction = 1;
inline constexpr int32_t ReplaceItemsOnBoard = 2;
inline constexpr int32_t DelayFinalizationToBoard = 3;
inline constexpr int32_t TriggerDialogue = 4;
inline constexpr int32_t TriggerVideo = 5;
inline constexpr int32_t TriggerSlideShow = 6;
inline constexpr int32_t DiscoverMergeChain = 7;
inline constexpr int32_t MarkDirectorGroupComplete = 8;
} // namespace DirectorActions

using DirectorActionList = std::vector<Shared<const IDirectorAction>>;

/// In order. A missing list runs nothing.
void RunActions(const Nullable<DirectorActionList>& actions, PlayerModel& player,
                const IDirectorActionContext& context = EmptyDirectorActionContext::Instance);

/// From a sheet's cell: a word for the kind, then its arguments, with one space between each.
Shared<const IDirectorAction> ParseAction(std::string_view text);
/// Skips empty cells.
DirectorActionList ParseActions(const std::vector<std::string>& texts);

} // namespace GameLogic
