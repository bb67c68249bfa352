// The hotspots of the map scene: from the player's visible and completed sets to markers with their cues, and a
// completion from its action to the debris that clears. Called by the story director (through `IHotspotController`),
// the markers, the merge-goal popup, the board view, the HUD, the level-up flow and the map characters (its events).
#pragma once

#include <map>
#include <set>
#include <vector>

#include "client/app/singleton.h"
#include "engine/scene/geometry.h"
#include "engine/scene/templates.h"
#include "logic/board/item_type.h"
#include "logic/player/hotspots/hotspot_definition.h"
#include "sdk/core/collections/ordered_dictionary.h"
#include "sdk/core/events/event.h"
#include "sdk/core/events/subscription.h"

namespace Client {

class HotspotMarker;

/// What the story director asks of the hotspots.
class IHotspotController {
public:
    virtual bool CheckIfHotspotHasBeenCompleted(GameLogic::HotspotId hotspotId) const = 0;
    /// Visible and not yet completed.
    virtual bool IsHotspotVisible(GameLogic::HotspotId hotspotId) const = 0;
    /// True when the hotspot was hidden and the shared rule let it open. With `makeActivatedHotspotVisible` false its
    /// marker waits for a later step.
    virtual bool TryToActivateHotspot(GameLogic::HotspotId hotspotId, bool makeActivatedHotspotVisible) = 0;
    /// Whether every requirement holds now; visibility, type and level are not looked at.
    virtual bool HotspotCanBeCompleted(GameLogic::HotspotId hotspotId) const = 0;

protected:
    ~IHotspotController() = default;
};

class HotspotController : public SceneBoundSingleton<HotspotController>, public IHotspotController {
    Q_OBJECT
    QML_ELEMENT
    /// The marker visual, pooled under `hotspotPoolTag` unless the scene's pools already have one.
    ENGINE_OPTIONAL_REFERENCE(Engine::Template, visualTemplate)

public:
    /// The pool of marker visuals.
    static constexpr std::string_view hotspotPoolTag = "HotSpotVisual";
    /// The scene tag of the anchors.
    static constexpr std::string_view hotspotsTag = "Hotspots";
    /// How long a completed marker stays before it goes back to the pool.
    static constexpr float ExitSeconds = 3;

    HotspotController();
    ~HotspotController() override;

    // IHotspotController
    bool CheckIfHotspotHasBeenCompleted(GameLogic::HotspotId hotspotId) const override;
    bool IsHotspotVisible(GameLogic::HotspotId hotspotId) const override;
    bool TryToActivateHotspot(GameLogic::HotspotId hotspotId, bool makeActivatedHotspotVisible) override;
    bool HotspotCanBeCompleted(GameLogic::HotspotId hotspotId) const override;

    /// The player's completion of a merge goal or an unlock area. False when the action refused it; true once the
    /// camera has been asked to scroll to it, before the rest of the completion plays.
    bool TryToCompleteHotspot(GameLogic::HotspotId hotspotId);
    // For the developer tools.
    bool ForceCompleteHotspot(GameLogic::HotspotId hotspotId, bool moveCamera);
    void ForceActivateHotspotDebug(GameLogic::HotspotId hotspotId, bool makeActivatedHotspotVisible);

    /// Null when the scene has no anchor for it.
    HotspotMarker* GetHotspot(GameLogic::HotspotId hotspotId) const;
    /// Where the markers of the visible hotspots stand on the screen, leaving out those that are on their way out.
    std::vector<Engine::Rect> ShownMarkerAreas() const;
    struct ShownMarker {
        GameLogic::HotspotId Id;
        Engine::Rect Area;
        /// Whether its cue says that the task can be done now.
        bool Ready = false;
    };
    /// The markers of `ShownMarkerAreas`, each with its hotspot.
    std::vector<ShownMarker> ShownMarkers() const;
    /// Whether a visible merge goal needs the item.
    bool IsActiveMergeGoalItem(GameLogic::ItemType itemType) const;
    /// `IsActiveMergeGoalItem` of the scene's controller; without one, of the player's visible merge goals. Throws
    /// outside a session.
    static bool IsActiveMergeGoalItemInScene(GameLogic::ItemType itemType);
    int GetCompletableMergeGoalsAmount() const { return _completableMergeGoalsAmount; }
    const std::map<GameLogic::ItemType, int>& ItemsInActiveHotspots() const { return _itemsInActiveHotspots; }
    static int HighestDrawOrder();

    void UpdateCompletableMergeGoalsAmount();
    void RecheckIfVisibleHotspotsCanBeCompleted();
    void RecheckIfVisibleHotspotsCanBeUnlocked(int playerLevel);
    /// Finds the anchors again and shows what is missing of the visible hotspots.
    void FetchAllHotspots();

    Vantor::Event<GameLogic::HotspotId> HotspotBecameVisible;
    Vantor::Event<GameLogic::HotspotId> HotspotCompleted;

protected:
    void OnAwake() override;
    void Start() override;
    void Update() override;

private:
    static void KeepReadyMarkerInSight();
    const GameLogic::HotspotDefinition* Definition(GameLogic::HotspotId hotspotId) const;
    void CopySets();
    void RecoverMissingHotspots();
    void ValidateAnchors() const;
    void ShowAllVisibleHotspots();
    void MakeHotspotVisuallyVisible(GameLogic::HotspotId hotspotId);
    void MakeHotspotVisuallyHidden(GameLogic::HotspotId hotspotId);
    void AfterHotspotActivated(GameLogic::HotspotId hotspotId, bool makeActivatedHotspotVisible);
    void UpdateHotspotCompletionPossibility(GameLogic::HotspotId hotspotId);
    void UpdateHotspotUnlockingPossibility(GameLogic::HotspotId hotspotId, int playerLevel);
    void AddNeededItemsIntoItemsInActiveHotspots(GameLogic::HotspotId hotspotId);
    void RemoveNeededItemsFromItemsInActiveHotspots(GameLogic::HotspotId hotspotId);
    void ChangeNeededItems(const GameLogic::HotspotDefinition& hotspot, int sign);
    void UpdateBannedSearchItems() const;
    /// False for a type that this controller does not complete.
    bool SetLastCompletionTool(const GameLogic::HotspotDefinition& hotspot) const;
    void CompleteHotspotActionsBeforeCameraMovement(GameLogic::HotspotId hotspotId, bool moveCamera);
    void CompleteHotspotActionsAfterCameraMovement(GameLogic::HotspotId hotspotId);
    void AfterDebrisTransition(const std::vector<GameLogic::HotspotId>& opened);
    int PlayerLevel() const;

    std::set<GameLogic::HotspotId> _visibleHotspotsSet;
    std::set<GameLogic::HotspotId> _completedHotspotsSet;
    Vantor::OrderedDictionary<GameLogic::HotspotId, Engine::Ref<HotspotMarker>> _hotspots;
    std::map<GameLogic::ItemType, int> _itemsInActiveHotspots;
    bool _recheckVisibleHotspots = true;
    int _completableMergeGoalsAmount = 0;
    std::vector<Vantor::Subscription> _walletSubscriptions;
};

} // namespace Client
