/*
 * Turns a sheet row into a dialogue line and gives the line's raw columns a handier form. A row
 * and a line share the staging base, which is copied as a whole; only the map character events are
 * carried over separately. The accessors then treat missing animation names and a missing event
 * list as empty, so callers need no null checks.
 */
#include "logic/player/story/dialog_item_info.h"

#include "logic/player/hotspots/hotspot_id.h"
#include "sdk/config/sheets/parse_options.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

// Covers the staging fields of the base as well as the line's own references, so a field added to
// the base needs an entry here and in the row's table below.
VANT_CLASS(DialogItemInfo, "GameLogic.Story",
    Member(1, DialogItemId),
    Member(2, LocalizationId),
    Member(3, DialogMode),
    Member(4, LeftCharacterState),
    Member(5, LeftCharacter),
    Member(6, LeftSpeaks),
    Member(7, RightSpeaks),
    Member(8, RightCharacter),
    Member(9, RightCharacterState),
    Member(10, WaitConfirmation),
    Member(11, ScrollToCameraTarget),
    Member(12, WaitForEndOfScrolling),
    Member(13, CameraZoomTarget),
    Member(14, NeedsTransition),
    Member(15, MoveToCameraTarget),
    Member(16, ScrollToHotSpot),
    Member(17, ActivateHotSpot),
    Member(18, LayoutEvents),
    Member(19, AnimationGameObjectName),
    Member(20, AnimationTrackName),
    Member(21, AnimationSkeletonName),
    Member(22, AnimationFinalState),
    Member(23, MapCharactersEventsRefs),
    Member(24, ResetMapCharacters));

// Only the id's column is marked as required. The events are called `MapCharacterEvents` here, but
// `MapCharactersEventsRefs` in the line.
VANT_RECORD(DialogItemInfoSourceItem, "GameLogic.Story",
    Field(DialogItemId, Attribute(RequiredColumn())),
    Field(LocalizationId),
    Field(DialogMode),
    Field(LeftCharacterState),
    Field(LeftCharacter),
    Field(LeftSpeaks),
    Field(RightSpeaks),
    Field(RightCharacter),
    Field(RightCharacterState),
    Field(WaitConfirmation),
    Field(ScrollToCameraTarget),
    Field(WaitForEndOfScrolling),
    Field(CameraZoomTarget),
    Field(NeedsTransition),
    Field(MoveToCameraTarget),
    Field(ScrollToHotSpot),
    Field(ActivateHotSpot),
    Field(LayoutEvents),
    Field(AnimationGameObjectName),
    Field(AnimationTrackName),
    Field(AnimationSkeletonName),
    Field(AnimationFinalState),
    Field(MapCharacterEvents),
    Field(ResetMapCharacters));

AnimationFormat DialogItemInfo::AnimationFormat() const {
    // The values are matched by position, so they must follow the order of the fields in
    // `AnimationFormat`.
    return {AnimationGameObjectName.OrEmpty(), AnimationTrackName.OrEmpty(), AnimationSkeletonName.OrEmpty(),
            AnimationFinalState.OrEmpty()};
}

std::vector<Ptr<const MapCharacterEventDefinition>> DialogItemInfo::MapCharactersEvents() const {
    std::vector<Ptr<const MapCharacterEventDefinition>> events;
    // Collects the addresses of the referenced definitions, in list order, without copying the
    // definitions.
    for (const auto& reference : MapCharactersEventsRefs.OrEmpty()) events.push_back(&*reference);
    return events;
}

DialogItemInfo DialogItemInfoSourceItem::ToConfigData(IConfigurationResolver& resolver) const {
    if (!DialogItemId) throw ArgumentNullException("dialogItemId");

    DialogItemInfo item;
    // Assigns just the shared base, so a new staging field is copied without a change here.
    static_cast<DialogItemStaging&>(item) = *this;
    item.MapCharactersEventsRefs = MapCharacterEvents;
    // A built line has all its lists, whereas one that is read may lack them.
    item.LayoutEvents.GetOrCreate();
    item.ResetMapCharacters.GetOrCreate();
    return item;
}

} // namespace GameLogic
