// A tier of clean-up patterns as a 5 × 5 grid of dots: the first variant at once, then each in turn with a
// cross-fade, round and round, with the tier's name and reward. `GarageCleanupPatternView` is its object, and
// `GarageCleanupPatternDotView` that of a dot.
#pragma once

#include <functional>
#include <vector>

#include "client/board/indicators/skeleton_info_item_indicator.h"
#include "client/ui/items/item_indicator.h"
#include "engine/graphics/graphic.h"
#include "engine/scene/templates.h"
#include "engine/tween/tween.h"
#include "logic/events/garage_cleanup/garage_cleanup_pattern_info.h"

namespace Client {

class GarageCleanupPatternDot : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Graphic, image)
    /// Only its alpha changes.
    ENGINE_REFERENCE(Engine::Graphic, fullImage)

public:
    void SetFull(bool full);
    /// Out in half the time, and back in for a dot of the pattern.
    void FadeTo(bool full, float duration);
    float FullAlpha() const { return static_cast<float>(_fullImage->Alpha()); }

protected:
    void OnDisable() override { _sequence.Kill(); }

private:
    Engine::Sequence _sequence;
};

class GarageCleanupPattern : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_OPTIONAL_REFERENCE(Engine::Label, patternName)
    ENGINE_REFERENCE(QQuickItem, patternDotsParent)
    ENGINE_OPTIONAL_REFERENCE(QQuickItem, divider)
    ENGINE_OPTIONAL_REFERENCE(Client::ItemIndicator, rewardIndicator)
    ENGINE_OPTIONAL_REFERENCE(Client::SkeletonInfoItemIndicator, rewardSkeletonIndicator)
    /// How long a variant stays fully shown.
    ENGINE_PROPERTY(float, patternIterationDelay, 1)
    ENGINE_PROPERTY(float, patternFadeDuration, 1)

public:
    using Patterns = std::vector<GameLogic::GarageCleanupPatternInfo>;

    /// 25 of them, row by row, found once.
    const std::vector<GarageCleanupPatternDot*>& PatternDots();

    void Refresh(const Patterns& patternInfos, bool useDivider);
    /// The name and the reward are those of the first variant throughout.
    void Refresh(const Patterns& patternInfos);
    void SetPattern(const GameLogic::GarageCleanupPatternInfo& patternInfo, bool fade);
    void RefreshReward(const GameLogic::GarageCleanupPatternInfo& patternInfo);

    void SetInfoCallback(std::function<void()> action) { _onPatternPressedCallback = std::move(action); }
    Q_INVOKABLE void OnInfoPressed();

protected:
    void OnDisable() override { _loopRoutine.Stop(); }

private:
    Engine::Routine LoopRoutine(Patterns patternInfos);

    std::vector<GarageCleanupPatternDot*> _patternDots;
    bool _dotsFound = false;
    Engine::RoutineHandle _loopRoutine;
    std::function<void()> _onPatternPressedCallback;
};

/// Puts a view under the parent for each tier of the set that has patterns, from the views already there or else
/// from the template, with a divider before all but the first tier. A tap on a view hands its tier's patterns to
/// `onPressed`, unless that is empty.
void ShowPatternTiers(QQuickItem* parent, Engine::Template* viewTemplate,
                      const GameLogic::GarageCleanupPatternSetInfo& patternSet,
                      const std::function<void(const GarageCleanupPattern::Patterns&)>& onPressed);

} // namespace Client
