#include "tests/support/client/story_player.h"

#include "client/account/terms/terms_popups.h"
#include "client/map/hotspots/hotspot_controller.h"
#include "client/map/hotspots/hotspot_marker.h"
#include "client/story/dialogue_runner.h"
#include "client/story/director.h"
#include "client/tasks_inbox/tasks_inbox_popups.h"
#include "client/ui/hud/hud_popups.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "logic/board/behaviours/activation.h"
#include "logic/board/behaviours/chest.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/wallet/wallet.h"
#include "tests/support/client/board_moves.h"

namespace Client {

using namespace BoardMoves;
using namespace Engine;
using namespace GameLogic;

bool StoryPlayTest::Stored(DCGroupId group) {
    return VantorClient::PlayerModel()->ProgressState->CheckIfDirectorEventGroupIsCompleted(group);
}

bool StoryPlayTest::OnBoard() {
    return EngineBoardController::Instance()->BoardIsVisible({});
}

bool StoryPlayTest::HandIsShown() const {
    const TrackEntry* entry = Find<Skeleton>("TutorialHand")->CurrentEntry(0);
    const QString playing = entry && entry->Animation ? entry->Animation->Name : QString();
    return playing != u"Hide" && playing != u"Hidden";
}

void StoryPlayTest::PlayUntil(DCGroupId group, int mostSteps) {
    PlayUntil([group] { return Stored(group); }, ToString(group), mostSteps);
}

void StoryPlayTest::PlayUntil(const std::function<bool()>& reached, const std::string& what, int mostSteps) {
    _log.clear();
    for (int step = 0; step < mostSteps && !reached() && !HasFailure(); ++step) {
        const std::string done = TakeTurn();
        _log.push_back(done);
        if (done == "waited") Advance(0.5);
    }
    if (reached() || HasFailure()) return;

    Screenshot("story_play_stalled");
    const std::vector<std::string> lines = LogLines();
    for (const std::string& line : lines | std::views::drop(std::max<ptrdiff_t>(0, std::ssize(lines) - 40)))
        std::puts(line.c_str());
    // Repeats are told once, with their number.
    std::string steps;
    for (std::size_t at = 0; at < _log.size();) {
        std::size_t next = at;
        while (next < _log.size() && _log[next] == _log[at]) ++next;
        steps += _log[at] + (next - at > 1 ? " x" + std::to_string(next - at) : "") + "\n";
        at = next;
    }
    std::string current;
    for (const DCGroupId running : Director::Instance()->Runner().CurrentEventGroupIds())
        current += ToString(running) + " ";
    const DialogueRunner& dialogues = *DialogueRunner::Instance();
    const StoryElementInfo* element = dialogues.StepToPlayback();
    ADD_FAILURE() << "The story did not reach " << what << " with the hand " << static_cast<int>(Hand().Mode())
                  << (OnBoard() ? " on the board" : " on the map") << ", in the groups " << current
                  << "; the last dialogue " << (element ? element->StoryDefinitionId.ToString() : "none") << " at line "
                  << dialogues.DialogueIndex() << " in the state " << static_cast<int>(dialogues.State())
                  << (dialogues.IsDialogCompleted() ? ", completed" : "") << "; the steps:\n"
                  << steps;
}

std::string StoryPlayTest::FollowTheStory() {
    if (IsActive(Find("SlideShow"))) {
        Click("SlideSkip");
        Advance(1);
        return "skipped the slides";
    }
    if (IsActive(Find("Video"))) {
        Click("Video");
        Click("Video");
        Advance(1.2);
        return "skipped the film";
    }
    DialogueRunner& dialogues = *DialogueRunner::Instance();
    // A lesson's last line shows no arrow and stays with its step: the player does what the hand beside it shows.
    if (dialogues.IsDialogueShown() && !dialogues.HoldsLine()) {
        const bool full = dialogues.CurrentMode() == DialogMode::GenericDialog;
        const StoryElementInfo* element = dialogues.StepToPlayback();
        const int32_t line = dialogues.DialogueIndex();
        Click(full ? "DialogueTextBox" : "CompactBanner");
        Advance(0.6);
        // Every line waits for a tap, and a tap moves it on. A finger may miss once, not again and again.
        const bool answered =
            !dialogues.IsDialogueShown() || dialogues.StepToPlayback() != element || dialogues.DialogueIndex() != line;
        _unansweredTaps = answered ? 0 : _unansweredTaps + 1;
        EXPECT_LT(_unansweredTaps, MostUnansweredTaps)
            << "The line " << line << " of " << element->StoryDefinitionId.ToString() << " no longer answers taps";
        return "tapped a line";
    }
    if (Menus().IsInTransition()) return "waited";

    // A gesture that the story has stopped keeps its mode, faded out: there is nothing to follow then.
    switch (Hand().IsInstructing() ? Hand().Mode() : HandMode::None) {
        case HandMode::DragItem: {
            const auto [from, to] = Hand().DragTargets();
            const Coordinate start = FindCell(from);
            const Coordinate end = FindCell(to, start);
            if (!OnBoard() || start.IsInvalid() || end.IsInvalid()) break;
            DragItem(start, end);
            Advance(0.8);
            return "dragged " + ToString(from.first) + " onto " + ToString(to.first);
        }
        case HandMode::TapItem: {
            const Coordinate cell = FindCell(Hand().TapTarget());
            if (!OnBoard() || cell.IsInvalid()) break;
            Tap(cell);
            Advance(0.5);
            return "tapped " + ToString(Hand().TapTarget().first);
        }
        case HandMode::TapUiElement: {
            QQuickItem* hand = Find("TutorialHand");
            if (!IsActive(hand) || !HandIsShown()) break;
            // What it showed on the board is not where it will show on the map.
            if (!OnBoard() && Hand().CommandId() == _commandLeftOnBoard) break;
            _tapsOfCommand = Hand().CommandId() == _tappedCommand ? _tapsOfCommand + 1 : 0;
            _tappedCommand = Hand().CommandId();
            // What the hand shows on the map cannot be reached from a board.
            if (_tapsOfCommand >= MostTapsWhereTheHandShows && OnBoard()) {
                _commandLeftOnBoard = Hand().CommandId();
                Click("Back");
                Advance(2);
                return "went to the map";
            }
            // The tip of the finger is the hand's point.
            Click(WorldPosition(hand));
            Advance(0.8);
            return "tapped where the hand shows";
        }
        case HandMode::None: break;
    }
    return PlayOn();
}

std::string StoryPlayTest::PlayOn() {
    if (Menus().OpenMenuTag() == MenuTags::mergeGoalsPopupMenuTag) {
        Click("ActionButton");
        Advance(1.5);
        return "completed the goal";
    }
    // The list shows where the goal that can be completed is; the first row that goes somewhere leads there.
    if (Menus().OpenMenuTag() == MenuTags::dailyTodoPopupMenuTag && CompletableGoal() != HotspotId::None &&
        !_listFollowed) {
        QQuickItem* go = FindObject("ToDoGo");
        if (!IsActive(go)) return "waited";
        _listFollowed = true;
        Click(WorldRect(go).Center());
        Advance(2.5);
        return "followed the to-do list";
    }
    // The terms are accepted, and a level that has been reached is taken.
    if (Menus().OpenMenuTag() == MenuTags::acceptTermsMenuTag) {
        Click("AcceptTerms");
        Advance(1);
        return "accepted the terms";
    }
    if (Menus().OpenMenuTag() == MenuTags::playerLevelPopupMenuTag && IsActive(Find("LevelUp"))) {
        Click("LevelUp");
        Advance(1.5);
        return "took the next level";
    }
    if (Menus().HasMenuOpen()) {
        // Whatever else opens, a player reads it and closes it.
        const std::string tag = Menus().OpenMenuTag().value_or("a popup");
        if (!IsActive(Find("CloseButton"))) return "waited";
        Click("CloseButton");
        Advance(0.8);
        return "closed " + tag;
    }
    // A goal on the map that can be completed is what the story waits for.
    if (OnBoard() && CompletableGoal() != HotspotId::None) {
        Click("Back");
        Advance(2);
        return "went to the map";
    }
    if (!OnBoard()) {
        // Where nothing points, a goal that can be completed is found by its marker, or through the list.
        if (const HotspotId goal = CompletableGoal(); goal != HotspotId::None) {
            QQuickItem* marker = FindChild(HotspotController::Instance()->GetHotspot(goal), "HotspotTapArea");
            // The player taps a marker where it shows on the screen, under no button nor another marker.
            if (const std::optional<Vector2> point = ShownPoint(marker)) {
                _listFollowed = false;
                Click(*point);
                Advance(1);
                return "tapped the marker of " + ToString(goal);
            }
            if (!_listFollowed && IsActive(Find("ToDo"))) {
                Click("ToDo");
                Advance(1);
                return "opened the to-do list";
            }
        }
        if (!IsActive(Find("Garage")) || Hand().CommandId() == _commandLeftOnBoard) return "waited";
        Click("Garage");
        Advance(2);
        return "went to the garage";
    }

    for (const Move merge : FindMerges(Board())) {
        if (Board()[merge.From]->Chest().IsChest()) continue;
        DragItem(merge.From, merge.To);
        Advance(0.8);
        _idleOnBoard = 0;
        return "merged on my own";
    }
    // With nothing to merge, a producer makes more, while there is energy and room.
    const Cells producers =
        FindFreeItems(Board(), [](const MergeItem& item) { return item.Activation().CanBeActivated(); });
    if (!producers.empty() && Board().HasEmptySpace() && VantorClient::PlayerModel()->Wallet->HasEnoughEnergy(1)) {
        // The first tap picks it, the next ones make something: the player keeps to one until it has no more.
        Tap(producers.front());
        Advance(0.5);
        _idleOnBoard = 0;
        return "tapped a producer";
    }
    // A board where nothing is shown or left to merge for a while: what comes next is on the map.
    if (++_idleOnBoard >= IdleStepsBeforeLeaving) {
        _idleOnBoard = 0;
        Click("Back");
        Advance(2);
        return "went to the map";
    }
    return "waited";
}

std::optional<Vector2> StoryPlayTest::ShownPoint(QQuickItem* marker) {
    // A goal whose marker is not on the map yet is not in sight either.
    if (!marker || !IsActive(marker)) return std::nullopt;
    const Rect rect = WorldRect(marker);
    // Its middle first, then the middles of the ninths around it, where a marker in front may leave a part of it.
    for (const float across : {0.5f, 1.0f / 6, 5.0f / 6})
        for (const float down : {0.5f, 1.0f / 6, 5.0f / 6}) {
            const Vector2 point = rect.Min() + rect.Size() * Vector2(across, down);
            const QQuickItem* hit = Input::HitTest(point);
            while (hit && hit != marker) hit = hit->parentItem();
            if (hit == marker) return point;
        }
    return std::nullopt;
}

HotspotId StoryPlayTest::CompletableGoal() {
    const HotspotController* hotspots = HotspotController::Instance();
    if (!hotspots) return HotspotId::None;
    for (const HotspotId hotspot : VantorClient::PlayerModel()->Config().HotspotDefinitions.Keys())
        if (hotspots->IsHotspotVisible(hotspot) && hotspots->HotspotCanBeCompleted(hotspot)) return hotspot;
    return HotspotId::None;
}

Coordinate StoryPlayTest::FindCell(const TutorialHandController::ItemKind& kind, Coordinate after) {
    const Cells cells = FindItems(Board(), [&](const MergeItem& item) {
        return item.ItemType() == kind.first && item.GetVisibility() == kind.second;
    });
    for (const Coordinate cell : cells)
        if (cell != after) return cell;
    return Coordinate::Invalid;
}

} // namespace Client
