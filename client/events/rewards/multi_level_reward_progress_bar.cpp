/*
 * Plays an event's progress from what the player last saw to where they stand now.
 * InitializeElement makes the cells, draws the last seen state and calls OnPointsReceived; later
 * Update calls it again when points or level have changed. It builds one sequence with a fill for
 * each level, and AppendLevelUp adds the shake, the claim and the shrink between fills. When the
 * sequence completes, the new state is stored as seen and drawn. `_isAnimating` keeps a second run
 * from starting over the first.
 */
#include "client/events/rewards/multi_level_reward_progress_bar.h"

#include <algorithm>

#include "client/app/session/vantor_client.h"
#include "client/board/flights/rewards_animations.h"
#include "client/story/director.h"
#include "client/ui/navigation/hud.h"
#include "client/ui/texts/loc_man.h"
#include "engine/scene/templates.h"
#include "engine/tween/item_tweens.h"
#include "logic/events/levels/event_levels.h"
#include "sdk/core/logging/clog.h"
#include "sdk/core/text/format.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;

namespace {

constexpr float ShakeStrength = 1;
constexpr int ShakeVibrations = 10;
constexpr float ShakeRandomness = 90;
constexpr float SecondsBeforeTheImageGoes = 0.2f;

// The window must be wider than zero. In a window from 20 to 100 points, 40 points give 20 / 80 =
// 0.25; points outside the window give 0 or 1.
float FractionOf(float points, const GameEventHelpers::ViewedPointsRange& window) {
    const float width = static_cast<float>(window.MaxPoints - window.MinPoints);
    return std::clamp((points - static_cast<float>(window.MinPoints)) / width, 0.0f, 1.0f);
}

// A bar that counts the points reads "points/the next level's points", so it fills by that share: from no points to
// the next level's. The levels before are reached and show no cell, which leaves the next level's reward at the end.
// A bar without the count shows its window of levels with a cell at each.
GameEventHelpers::ViewedPointsRange Window(const LeveledEvent& leveledEvent, int32_t points) {
    if (!leveledEvent.VisualizePoints()) return leveledEvent.GetViewedPointsRange(points);

    // A level below zero counts as none reached. The cap matters at the end of the track: with 5
    // levels all reached, `next` stays 5 instead of asking for the points of a sixth.
    const int32_t reached = std::max(leveledEvent.GetLevelAtPoints(points), 0);
    const int32_t next = std::min(reached + 1, leveledEvent.GetMaxLevel());
    return {.MinLevel = 0, .MaxLevel = next, .MinPoints = 0, .MaxPoints = *leveledEvent.GetLevelPoints(next)};
}

} // namespace

void MultiLevelRewardProgressBar::InitializeElement(const LeveledEvent& leveledEvent, MenuController& menuController,
                                                    const IconLibrary& iconLibrary,
                                                    IRewardsAnimations& rewardsAnimations) {
    _rewardsAnimations = &rewardsAnimations;
    _menuController = &menuController;
    _iconLibrary.emplace(iconLibrary);

    // An event that names no number of visible levels gets a single cell.
    _visibleLevels = leveledEvent.VisibleLevels().ValueOr(1);
    _lastSeenLevel = leveledEvent.seenLevel;
    _lastSeenPoints = leveledEvent.seenPoints;
    _maxLevel = leveledEvent.GetMaxLevel();
    _maxPoints = leveledEvent.GetMaxPoints();

    // Both functions keep their own copy of the record, because Update calls them long after the
    // caller's reference may have ended.
    _conditionalUpdateActions.emplace_back([this, leveledEvent] { return ShouldUpdate(leveledEvent); },
                                           [this, leveledEvent] { OnPointsReceived(leveledEvent); });

    Template* cellTemplate = _visibleLevels == 1 && _singleRewardElementTemplate ? _singleRewardElementTemplate.Get()
                                                                                 : _rewardElementTemplate.Get();
    // Cells from an earlier call are kept and only missing ones are made. SetRewardImages hides
    // those that get no level.
    while (static_cast<int32_t>(_rewardElements2.size()) < _visibleLevels) {
        _rewardElements2.emplace_back(Create(cellTemplate, _rewardElementParent));
    }

    _rewardsAnimations->SetEventPointsTarget(_levelParent.Get(), leveledEvent.EventId);

    const bool chest = leveledEvent.VisualizeChest();
    SetActive(_rewardChest, chest);
    // Left empty without a chest, which makes RewardChestClicked do nothing.
    _chestClicked = chest ? leveledEvent.chestClicked : nullptr;

    SetRewardImages(leveledEvent);
    ShowProgressBar(leveledEvent);
    // The texts start at the last seen values on purpose: OnPointsReceived below animates from
    // these to the present ones.
    SetLevel(_lastSeenLevel);
    SetActive(_levelParent, leveledEvent.VisualizePoints());
    SetPoints(_lastSeenPoints, leveledEvent.GetLevelPoints(_lastSeenLevel + 1), leveledEvent.VisualizePoints());

    _chestAnimating = false;
    OnPointsReceived(leveledEvent);
}

bool MultiLevelRewardProgressBar::ShouldUpdate(const LeveledEvent& leveledEvent) const {
    const bool changed = leveledEvent.Points() != _lastSeenPoints || leveledEvent.Level() != _lastSeenLevel;
    return changed && !_isAnimating;
}

void MultiLevelRewardProgressBar::OnPointsReceived(const LeveledEvent& leveledEvent) {
    if (_lastSeenLevel == leveledEvent.Level() && _lastSeenPoints == leveledEvent.Points()) {
        SetSlider(static_cast<float>(_lastSeenPoints), Window(leveledEvent, _lastSeenPoints));
        ShowSeenState(leveledEvent);
        CLog::Log("OnPointsReceived -> no last seen values, set data DIRECT");
        return;
    }
    if (_isAnimating) return;

    if (_animationSequence.IsActive()) _animationSequence.Complete();
    _animationSequence = Sequence::Start(this);
    _isAnimating = true;
    CLog::Log("OnPointsReceived -> has last seen values, set data ANIMATED");

    // The goal is fixed here. Points that arrive during the run differ from the stored ones when
    // it completes, so Update then starts another run for them.
    const int32_t finalTargetPoints = leveledEvent.Points();
    const int32_t targetLevel = leveledEvent.GetLevelAtPoints(finalTargetPoints);
    int32_t level = _lastSeenLevel;
    int32_t points = _lastSeenPoints;
    // From level 1 to level 3 this makes three passes: the first two fill up to levels 2 and 3 and
    // end in a level-up, and the last fills to the final points without one.
    while (level <= targetLevel) {
        const int32_t nextLevel = level + 1;
        const Vantor::Nullable<int32_t> nextLevelPoints = leveledEvent.GetLevelPoints(nextLevel);
        const int32_t end = level < targetLevel ? *nextLevelPoints : finalTargetPoints;

        const GameEventHelpers::ViewedPointsRange window = Window(leveledEvent, points);
        // Without width, the division below would be by zero.
        if (window.MinPoints == window.MaxPoints) break;

        // `_barAnimationDuration` is the time for a whole window. Filling from 30 to 50 in a
        // window from 0 to 50 takes 20 / 50 = 0.4 of it, so the bar keeps an even speed within a
        // window.
        const float seconds = static_cast<float>(end - points) /
                              static_cast<float>(window.MaxPoints - window.MinPoints) * _barAnimationDuration;
        Timing linear(seconds);
        linear.Curve = QEasingCurve(Ease::Linear);
        const bool visualize = leveledEvent.VisualizePoints();
        _animationSequence.Append(TweenValue(this, static_cast<float>(points), static_cast<float>(end), linear,
                                             [this, window, nextLevelPoints, visualize](float value) {
                                                 // The slider moves by fractions while the text
                                                 // counts whole points: at 37.8 it reads 37.
                                                 _lastSeenPoints = static_cast<int32_t>(value);
                                                 SetSlider(value, window);
                                                 SetPoints(_lastSeenPoints, nextLevelPoints, visualize);
                                             }));
        // Appended after the fill, so the level is claimed only once the bar has reached it.
        if (nextLevel <= targetLevel) AppendLevelUp(_animationSequence, leveledEvent, level, nextLevel);

        points = end;
        level = nextLevel;
    }

    // The seen values are set before ShowSeenState, which draws from them. The flag is cleared
    // before the Director is told, so whatever that sets off finds the bar at rest.
    _animationSequence.OnComplete([this, leveledEvent, targetLevel, finalTargetPoints] {
        _lastSeenLevel = targetLevel;
        _lastSeenPoints = finalTargetPoints;
        leveledEvent.setSeenAction();
        ShowSeenState(leveledEvent);
        _isAnimating = false;
        Director::NotifyAboutChange();
    });
}

// Cells count from zero and levels from one, hence two numbers: reaching level 3 uses cell level
// 2, the same slot that SetRewardImages gives level 3 by subtracting one.
void MultiLevelRewardProgressBar::AppendLevelUp(const Sequence& sequence, const LeveledEvent& leveledEvent,
                                                int32_t cellLevel, int32_t reachedLevel) {
    // A bar without cells still claims its levels.
    LevelRewardElement* cell = _rewardElements2.empty() ? nullptr : GetElementAtLevel(cellLevel);
    const std::optional<Vector2> chestPosition =
        leveledEvent.VisualizeChest() ? std::optional(WorldPosition(_rewardChest)) : std::nullopt;
    // The callbacks run later, when the cell may be gone, so they hold this reference and test it
    // before use.
    const Ref<LevelRewardElement> target = cell;

    if (cell) {
        sequence.Append(ShakeLocalScale(
            cell->GetAnimationTarget(),
            {.Strength = ShakeStrength, .Vibration = ShakeVibrations, .Randomness = ShakeRandomness, .FadeOut = true},
            _shakeScaleDuration));
    }
    sequence.AppendCallback([this, leveledEvent, target, chestPosition, reachedLevel] {
        // Without a cell the rewards fly from the level display instead.
        const Vector2 from = target ? target->GetImageWorldPos() : WorldPosition(_levelParent);
        _rewardsAnimations->AnimateRewardsCollection(from, leveledEvent.GetRewardsAtLevel(reachedLevel), chestPosition,
                                                     [] {
                                                         if (Hud* navigation = Hud::Instance())
                                                             navigation->RecheckPocketItemIcon();
                                                     });
        leveledEvent.claimLevelAction(reachedLevel);
        // The number steps up with each claim, so a run over several levels counts through them.
        SetLevel(reachedLevel);
        // A host may hide the bar and let its fill run on: the claims go on, but a hidden chest has nothing to show.
        if (!_chestAnimating && IsActiveAndEnabled()) StartRoutine(ChestAnimationAddItem());
    });
    if (!cell) return;

    // The picture stays for a moment as the rewards set off from its place, then goes; only the
    // emptied body shrinks.
    sequence.AppendInterval(SecondsBeforeTheImageGoes);
    sequence.AppendCallback([target] {
        if (target) target->SetImageEnabled(false);
    });
    Timing shrink(_scaleChangeDuration);
    shrink.Curve = QEasingCurve(_scaleChangeEase);
    sequence.Append(TweenLocalScale(cell->GetAnimationTarget(), 0, shrink));
}

void MultiLevelRewardProgressBar::OnHide() {
    if (!_isAnimating) return;

    // The flag has to be cleared along with the kill. While it is set, ShouldUpdate answers false
    // and the bar would not react to new points when shown again.
    _animationSequence.Kill();
    _isAnimating = false;
}

void MultiLevelRewardProgressBar::RewardChestClicked() {
    if (_chestClicked && _menuController) _chestClicked(*_menuController);
}

float MultiLevelRewardProgressBar::SliderValue() const {
    return _progressSlider ? _progressSlider->Value() : 0;
}

// Needs at least one cell and one visible level, since both are divisors. With 3 of each, level 4
// gives 4 % 3 = 1, the second cell.
LevelRewardElement* MultiLevelRewardProgressBar::GetElementAtLevel(int32_t level) const {
    const auto count = static_cast<int32_t>(_rewardElements2.size());
    return _rewardElements2.at(static_cast<size_t>(level % _visibleLevels % count));
}

void MultiLevelRewardProgressBar::Update() {
    for (size_t index = 0; index < _conditionalUpdateActions.size(); ++index) {
        const auto& [condition, action] = _conditionalUpdateActions[index];
        if (condition()) action();
    }
}

LevelRewardElement* MultiLevelRewardProgressBar::Create(Template* source, QQuickItem* parent) {
    auto* cell = Instantiate<LevelRewardElement>(source, parent);
    // Zero is what LevelRewardElement's grow-in waits for; a cell created with size would appear
    // without it.
    SetLocalScale(cell, 0);
    return cell;
}

void MultiLevelRewardProgressBar::SetChildPosition(ObjectArg cell, float x) {
    // `x` is the share of the bar from FractionOf. With no offset from the anchor, the cell sits
    // exactly at that share.
    SetAnchor(cell, {x, 0.5f});
    SetAnchoredPosition(cell, {0, 0});
}

void MultiLevelRewardProgressBar::ShowProgressBar(const LeveledEvent& leveledEvent) {
    SetActive(_progressParent, leveledEvent.ShowProgressBar());
}

void MultiLevelRewardProgressBar::SetLevel(int32_t level) {
    // With 5 levels, 6 is shown as 5, and 0 leaves the text empty.
    const int32_t shown = std::min(_maxLevel, level);
    _levelText->SetText(shown < 1 ? QString() : QString::number(shown));
}

void MultiLevelRewardProgressBar::SetPoints(int32_t points, Vantor::Nullable<int32_t> target, bool visualize) {
    if (!_pointsText) return;

    // Tested before `visualize`, so the closing text also appears on bars that never count points.
    // Callers that move the slider do so before this call, which lets the full bar set here win.
    if (points >= _maxPoints) {
        if (_progressSlider) _progressSlider->SetValue(1);
        return _pointsText->SetText(LocMan::Get("Event_All_Levels_Claimed_Text"));
    }
    if (!visualize) return _pointsText->SetText(QString());
    if (target) {
        // Points past the target are capped: 55 of 50 reads "50/50".
        return _pointsText->SetText(QString::fromStdString(Format("{0}/{1}", std::min(points, *target), *target)));
    }
    _pointsText->SetText(QString::number(points));
}

void MultiLevelRewardProgressBar::SetRewardImages(const LeveledEvent& leveledEvent) {
    const GameEventHelpers::ViewedPointsRange window = Window(leveledEvent, _lastSeenPoints);
    if (window.MinLevel == window.MaxLevel) return;

    const Ptr<PlayerModel> player = VantorClient::PlayerModel();
    const auto cellCount = static_cast<int32_t>(_rewardElements2.size());
    std::vector<bool> used(_rewardElements2.size(), false);
    // The window's lowest level is already behind the player and gets no cell. The rising order
    // matters when cells are shared: with one cell and a window up to level 3, levels 1, 2 and 3
    // all land on cell 0, and level 3 must be written last to stay. Without a player no cell is
    // filled, and all are hidden below.
    for (int32_t level = window.MinLevel + 1; level <= window.MaxLevel && cellCount > 0 && player; ++level) {
        const auto index = static_cast<size_t>((level - 1) % cellCount);
        LevelRewardElement* cell = _rewardElements2[index];
        cell->Initialize(leveledEvent.Level() < level, *_menuController, *_iconLibrary, *player,
                         leveledEvent.GetRewardsAtLevel(level));
        SetChildPosition(cell, FractionOf(static_cast<float>(*leveledEvent.GetLevelPoints(level)), window));
        used[index] = true;
    }
    for (size_t index = 0; index < used.size(); ++index) {
        if (!used[index]) _rewardElements2[index]->Disable();
    }
}

void MultiLevelRewardProgressBar::SetSlider(float points, const GameEventHelpers::ViewedPointsRange& window) {
    // A window without width has no share to show, so the slider keeps its value.
    if (!_progressSlider || window.MinPoints == window.MaxPoints) return;
    _progressSlider->SetValue(FractionOf(points, window));
}

void MultiLevelRewardProgressBar::ShowSeenState(const LeveledEvent& leveledEvent) {
    SetRewardImages(leveledEvent);
    ShowProgressBar(leveledEvent);
    SetLevelElement();
    SetPoints(_lastSeenPoints, leveledEvent.GetLevelPoints(_lastSeenLevel + 1), leveledEvent.VisualizePoints());
}

Routine MultiLevelRewardProgressBar::ChestAnimationAddItem() {
    // Without an animator or a named animation the chest stays still; the claim does not depend on
    // it.
    if (!_chestAnimator || _chestAnimationAddItem.empty()) {
        _chestAnimating = false;
        co_return;
    }
    // Set for the whole delay, so another level reached meanwhile does not start a second routine.
    _chestAnimating = true;
    co_await WaitSeconds(_chestAnimationDelay);
    // InitializeElement clears the flag, which calls off an animation still waiting for its delay.
    if (!_chestAnimating) co_return;

    _chestAnimator->Play(QString::fromStdString(_chestAnimationAddItem));
    _chestAnimating = false;
}

} // namespace Client
