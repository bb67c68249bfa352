/*
 * Draws tiers of patterns as dots and cycles through the variants of each. `ShowPatternTiers`
 * matches views to tiers and calls `Refresh`, which sets the first variant at once and starts
 * `LoopRoutine` if there are more; the routine goes through `SetPattern`, which tells each dot to
 * switch or fade. The loop's handle and each dot's sequence are stopped before new content is set,
 * so old animations can't draw over it.
 */
#include "client/events/cleanup/garage_cleanup_pattern.h"

#include <deque>
#include <utility>

#include "client/app/session/vantor_client.h"
#include "client/events/cleanup/garage_cleanup_card.h"
#include "client/ui/texts/loc_man.h"
#include "engine/tween/item_tweens.h"
#include "logic/events/garage_cleanup/garage_cleanup_reward_info.h"
#include "logic/player/player_model.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;

namespace {

// Walks the tree depth first and takes a dot before its descendants. The order matters:
// `SetPattern` turns a dot's index in this list into its position on the card.
void CollectDots(QQuickItem* parent, std::vector<GarageCleanupPatternDot*>& dots) {
    for (QQuickItem* child : ChildrenOf(parent)) {
        if (auto* dot = GetComponent<GarageCleanupPatternDot>(child)) dots.push_back(dot);
        CollectDots(child, dots);
    }
}

} // namespace

void GarageCleanupPatternDot::SetFull(bool full) {
    // A fade still running would go on changing the alpha set below.
    _sequence.Kill();
    _fullImage->SetColor(QColor::fromRgbF(1, 1, 1, full ? 1 : 0));
}

// With a duration of 1, the dot fades out for 0.5 and, if full, back in for 0.5. A dot that
// belongs to both the old and the new variant therefore dips as well.
void GarageCleanupPatternDot::FadeTo(bool full, float duration) {
    _sequence.Kill();
    const QEasingCurve linear(QEasingCurve::Linear);
    _sequence = Sequence::Start(this).Append(TweenAlpha(_fullImage, 0, Timing(duration / 2)).SetEase(linear));
    if (full) _sequence = _sequence.Append(TweenAlpha(_fullImage, 1, Timing(duration / 2)).SetEase(linear));
}

const std::vector<GarageCleanupPatternDot*>& GarageCleanupPattern::PatternDots() {
    // The flag is set by the first call whatever that finds, so the tree is searched once and dots
    // added later are not picked up.
    if (!std::exchange(_dotsFound, true)) CollectDots(_patternDotsParent, _patternDots);
    return _patternDots;
}

void GarageCleanupPattern::Refresh(const Patterns& patternInfos, bool useDivider) {
    Refresh(patternInfos);
    if (_divider) SetActive(_divider, useDivider);
}

void GarageCleanupPattern::Refresh(const Patterns& patternInfos) {
    // This comes before the empty check, so a view that gets hidden stops cycling too.
    _loopRoutine.Stop();
    if (patternInfos.empty()) {
        SetActive(this, false);
        _onPatternPressedCallback = nullptr;
        return;
    }

    SetActive(this, true);
    const GarageCleanupPatternInfo& first = patternInfos.front();
    if (_patternName) _patternName->SetText(LocMan::Get(first.NameLocKey.OrEmpty()));
    SetPattern(first, /*fade=*/false);
    if (patternInfos.size() > 1) _loopRoutine = StartRoutine(LoopRoutine(patternInfos));
    RefreshReward(first);
}

// Needs a player, since the marks are worked out against the player's data.
void GarageCleanupPattern::SetPattern(const GarageCleanupPatternInfo& patternInfo, bool fade) {
    const PlayerModel& player = *VantorClient::PlayerModel();
    const auto& dots = PatternDots();
    for (int32_t i = 0; i < std::ssize(dots); ++i) {
        const bool full = GarageCleanupCard::Marks(player, patternInfo, GarageCleanupCard::PositionOf(i));
        if (fade) {
            dots[i]->FadeTo(full, _patternFadeDuration);
        } else {
            dots[i]->SetFull(full);
        }
    }
}

// Takes the list by value, because the coroutine runs on after the caller's list may be gone. With
// a delay and a fade of 1 each and three variants, the second starts at 1 s, the third at 3 s and
// the first again at 5 s. It has no end of its own: `Refresh` or `OnDisable` stops it.
Routine GarageCleanupPattern::LoopRoutine(Patterns patternInfos) {
    co_await WaitSeconds(_patternIterationDelay);
    for (size_t i = 1; i < patternInfos.size(); ++i) {
        SetPattern(patternInfos[i], /*fade=*/true);
        co_await WaitSeconds(_patternFadeDuration + _patternIterationDelay);
    }
    while (true) {
        for (const GarageCleanupPatternInfo& variant : patternInfos) {
            SetPattern(variant, /*fade=*/true);
            co_await WaitSeconds(_patternFadeDuration + _patternIterationDelay);
        }
    }
}

void GarageCleanupPattern::RefreshReward(const GarageCleanupPatternInfo& patternInfo) {
    const GarageCleanupRewardInfo* row =
        GarageCleanupCard::RewardRow(*VantorClient::PlayerModel(), patternInfo.RewardId);
    // Without a row, the indicators keep what they showed before.
    if (!row) return;

    const Vantor::Ptr<const ItemDefinition> visual = GarageCleanupCard::VisualItem(*row);
    if (_rewardIndicator) {
        // The two indicators exclude each other: a row with a visual item uses the skeleton one,
        // and otherwise the plain one shows the row's first reward, or null if it has none.
        _rewardIndicator->SetActive(!visual);
        if (!visual)
            _rewardIndicator->SetRewardItem(row->Rewards.OrEmpty().empty() ? nullptr : row->Rewards->front().Get());
    }
    if (_rewardSkeletonIndicator) {
        SetActive(_rewardSkeletonIndicator, visual != nullptr);
        if (visual) {
            _rewardSkeletonIndicator->SetIndicator(*visual, 0, 0, {});
            _rewardSkeletonIndicator->HideAmount();
        }
    }
}

void GarageCleanupPattern::OnInfoPressed() {
    // Calls a copy, so the callback may replace or clear the stored one while it runs.
    if (const auto action = _onPatternPressedCallback) action();
}

void ShowPatternTiers(QQuickItem* parent, Template* viewTemplate, const GarageCleanupPatternSetInfo& patternSet,
                      const std::function<void(const GarageCleanupPattern::Patterns&)>& onPressed) {
    // The views are gathered before new ones are made. With three views and two tiers to show, the
    // first two are refilled and the third is destroyed at the end.
    std::deque<GarageCleanupPattern*> reusable;
    for (QQuickItem* child : ChildrenOf(parent)) {
        if (auto* view = GetComponent<GarageCleanupPattern>(child)) reusable.push_back(view);
    }

    bool first = true;
    for (const GarageCleanupPattern::Patterns* tier : GarageCleanupCard::Tiers(patternSet)) {
        // The flag is used up before the empty check, so "first" means the first tier of the set,
        // even when that one gets no view.
        const bool isFirst = std::exchange(first, false);
        if (tier->empty()) continue;

        GarageCleanupPattern* view = nullptr;
        if (reusable.empty()) {
            view = Instantiate<GarageCleanupPattern>(viewTemplate, parent);
        } else {
            view = reusable.front();
            reusable.pop_front();
        }
        view->Refresh(*tier, /*useDivider=*/!isFirst);
        // The callback holds its own copy of the tier, so it doesn't depend on how long the set
        // lives.
        view->SetInfoCallback(onPressed ? std::function<void()>([onPressed, list = *tier] { onPressed(list); })
                                        : std::function<void()>());
    }
    for (GarageCleanupPattern* left : reusable) DestroyObject(left->Object());
}

} // namespace Client
