// The portrait screen that the game is laid out on. It is measured in design units and scaled to the window; where the
// window is too wide or too narrow for a phone or a tablet, the rest stays empty.
#pragma once

#include <QSizeF>

#include "sdk/core/events/event.h"

class QQuickItem;

namespace Engine::Screen {

constexpr float DesignWidth = 1080;
constexpr float DesignHeight = 1920;
constexpr float NarrowestAspect = 0.45f;
constexpr float WidestAspect = 0.75f;

/// Which side keeps its design length while the other follows the window's shape.
enum class Match { Width, Height };

/// The item that holds the scene and the persistent objects.
QQuickItem* Canvas();
/// False until the application has made the canvas.
bool HasCanvas();

float Width();
float Height();
/// Width divided by height.
float Aspect();
/// Device pixels for one design unit.
float PixelsPerUnit();

void SetMatch(Match match);
/// Raised after the size or the pixels per unit changed.
Vantor::Event<>& Changed();

/// Called by the application: makes the canvas inside the window's root item, and keeps it fitted.
void Create(QQuickItem& windowRoot);

} // namespace Engine::Screen
