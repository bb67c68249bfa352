// The story's table: every group of the director, kept in the order in which it was added, which is the order in which
// the director tries them. The fixed rows are made with the table; the seasonal ones join behind them when the first
// director starts. The rows and their states outlast any one director and are reset at each session's start.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "client/story/director/director_event.h"
#include "logic/actions/story/directing_actions.h"
#include "logic/board/item_type.h"
#include "logic/player/decorations/decoration_id.h"
#include "logic/player/story/dc_group_id.h"
#include "logic/player/story/story_ids.h"

namespace GameLogic {
class IActionsExecutor;
}

namespace Client {

class DirectorEventGroups {
public:
    using Row = std::pair<GameLogic::DCGroupId, std::unique_ptr<DirectorEventGroup>>;

    /// The usual wait before a dialogue of the table, in seconds.
    static constexpr float DialogStartDelay = 0.5f;
    /// The waits before a forced speech bubble, in milliseconds.
    static constexpr int64_t SpeechBubbleStartDelay = 400;
    static constexpr int64_t SpeechBubbleStartDelayLong = 1200;

    struct DecorationTriple {
        GameLogic::DCGroupId Group;
        const char* StoryElement;
        const char* Decoration;
    };
    struct ItemTriple {
        GameLogic::DCGroupId Group;
        GameLogic::ItemType Item;
        const char* StoryElement;
    };
    struct BonusTriple {
        GameLogic::DCGroupId Group;
        std::vector<GameLogic::ItemType> Items;
        const char* StoryElement;
    };

    /// Made with its fixed rows on first use, once for the whole game.
    static DirectorEventGroups& Instance();

    DirectorEventGroups() : DirectorEventGroups(true) {}
    /// Without the fixed rows, for tests.
    explicit DirectorEventGroups(bool withFixedRows);

    /// In the order in which the director tries them.
    static const std::vector<Row>& Groups() { return Instance().Rows(); }
    /// Null for an id without a row.
    static DirectorEventGroup* Find(GameLogic::DCGroupId groupId) { return Instance().FindRow(groupId); }
    /// Groups that have no row any more; their stored completions are passed over in silence.
    static const std::set<GameLogic::DCGroupId>& RemovedGroups() { return Instance()._removedGroups; }

    /// The group has a row, and it has ended.
    static bool IsCompleted(GameLogic::DCGroupId groupId) { return Instance().IsGroupCompleted(groupId); }
    /// Stores the group as completed in the player's progress, and may also end its row at once.
    static void MarkEventGroupPermanentlyCompleted(GameLogic::DCGroupId groupId, bool alsoMarkAsEnded);
    /// Ends the rows of groups stored as completed. Their events keep their states.
    static void EndEventGroupsCompletedEarlier(const std::vector<GameLogic::DCGroupId>& groupIds) {
        Instance().EndGroupsCompletedEarlier(groupIds);
    }
    static void ResetAllEventGroupsAndTheirEventsToNotStarted() { Instance().ResetAll(); }
    /// Ends every row, and stores nothing.
    static void CompleteAllEventGroupsForDebugging();

    static void InstantPauseSpawning(GameLogic::IActionsExecutor& executor);
    static void ResumeItemSpawning(GameLogic::IActionsExecutor& executor);
    using DirectorActivationEventId = GameLogic::DirectorTryMakeReadyForActivation::DirectorActivationEventId;
    static void MakeActivableItemReadyForActivation(GameLogic::IActionsExecutor& executor,
                                                    DirectorActivationEventId activationEventId);
    static std::pair<float, float> GetTutorialHandPositionForAspectRatios(float x, float y);

    const std::vector<Row>& Rows() const { return _groups; }
    DirectorEventGroup* FindRow(GameLogic::DCGroupId groupId) const;
    bool IsGroupCompleted(GameLogic::DCGroupId groupId) const;
    void EndGroupsCompletedEarlier(const std::vector<GameLogic::DCGroupId>& groupIds);
    void ResetAll();

    // The seasonal rows, each list added once for the whole game.
    void InitializeXMasDecorationGroups();
    void InitializeValentineDecorationGroups();
    void InitializeStPatrickDecorationGroups();
    void InitializeSpringEventGroups();
    void InitializeBonusItemGroups();
    void InitializeSunquillDecorationGroups();
    void InitializeFourthOfJulyDecorationGroups();
    /// Whether the story element is the scene in which a decoration of one of the seasonal lists arrives in its slot.
    static bool IsDecorationScene(std::string_view storyElement);

    /// Only for the table's own files and tests: the id must be new.
    void Add(GameLogic::DCGroupId groupId, std::unique_ptr<DirectorEventGroup> group);

private:
    void InitializeDecorationGroups(const std::vector<DecorationTriple>& definitions, bool& initialized);
    void InitializeEventItemGroups(const char* eventId, const std::vector<ItemTriple>& items, bool initialized);
    void InitializeItemGroups(const std::vector<BonusTriple>& items, bool& initialized);

    bool _xMasInitialized = false;
    bool _valentineInitialized = false;
    bool _stPatricksInitialized = false;
    bool _springEventInitialized = false;
    bool _bonusItemsInitialized = false;
    bool _sunquillInitialized = false;
    bool _fourthOfJulyInitialized = false;
    std::set<GameLogic::DCGroupId> _removedGroups;
    std::vector<Row> _groups;
    std::map<GameLogic::DCGroupId, DirectorEventGroup*> _index;
};

} // namespace Client
