// Working out the scroll position that brings something into view.
#pragma once

#include "engine/scroll/scroll_rect.h"

namespace Client::EngineExtensions {

/// The upright box around the source's corners, in the target's local coordinates. Empty for no source.
Engine::Rect TransformBoundsTo(const QQuickItem* source, Engine::ObjectArg target);

/// A distance along the axis (0 is x, 1 is y) as a change of the normalized position. Zero when the content is exactly
/// as long as the view.
float NormalizeScrollDistance(const Engine::ScrollRect& scrollRect, int axis, float distance);

/// The vertical position at which the target is in the middle of the view, as far as the ends allow.
float GetCenterPosNormalized(const Engine::ScrollRect& scrollRect, Engine::ObjectArg target);
void ScrollToCenter(Engine::ScrollRect& scrollRect, Engine::ObjectArg target);
/// The vertical position at which the target's top is at the top of the view, as far as the ends allow.
float GetTopPosNormalized(const Engine::ScrollRect& scrollRect, Engine::ObjectArg target);

} // namespace Client::EngineExtensions
