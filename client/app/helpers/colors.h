// Colours to and from text, and small changes to the colours of items.
#pragma once

#include <QColor>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/ref.h"

namespace Engine {
class Graphic;
}

namespace Client {

namespace StringExtensions {
/// Wraps the text in a rich-text colour tag. The channels are cut, not rounded, and alpha is left out.
std::string ToColor(std::string_view text, const QColor& color);
} // namespace StringExtensions

namespace VisualElementsExtensions {
/// Reads RGB, RGBA, RRGGBB or RRGGBBAA, with or without a leading "#".
std::optional<QColor> TryColorFromHex(std::string_view text);

/// For a QML `Rectangle`.
void SetBordersWidth(Engine::ObjectArg element, int width);
void SetBordersColor(Engine::ObjectArg element, const QColor& color);
} // namespace VisualElementsExtensions

namespace ImageUtility {
void SetImageAlpha(Engine::Graphic& image, float alpha);
} // namespace ImageUtility

} // namespace Client
