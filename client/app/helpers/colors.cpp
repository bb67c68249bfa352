/*
 * Converts colours to rich-text tags and hexadecimal text to colours, and forwards border and
 * alpha changes to items. The two conversions are no exact round trip, since the tag carries no
 * alpha and reading fills in full opacity.
 */
#include "client/app/helpers/colors.h"

#include <QQmlProperty>

#include "engine/graphics/graphic.h"
#include "sdk/core/text/format.h"

namespace Client {

std::string StringExtensions::ToColor(std::string_view text, const QColor& color) {
    // In whole numbers, so that a colour given in bytes keeps them: 257 steps of a 16-bit channel make one of 255.
    constexpr int StepsPerByte = 257;
    const QRgba64 channels = color.rgba64();
    // Integer division cuts the rest: a channel of 32768 gives 127, written as 7F.
    return Vantor::Format("<color=#{0:X2}{1:X2}{2:X2}>{3}</color>", channels.red() / StepsPerByte,
                          channels.green() / StepsPerByte, channels.blue() / StepsPerByte, text);
}

std::optional<QColor> VisualElementsExtensions::TryColorFromHex(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    // This check has to come first, because fromHex skips characters that are not hexadecimal
    // instead of failing.
    if (text.find_first_not_of("0123456789abcdefABCDEF") != text.npos) return std::nullopt;

    QByteArray digits;
    const bool isShortForm = text.size() == 3 || text.size() == 4;
    // The short form doubles each digit: "#F80" becomes FF8800, and the next step adds FF for
    // alpha.
    for (const char digit : text) digits.append(isShortForm ? 2 : 1, digit);
    if (digits.size() == 6) digits += "FF";
    // Empty text and odd lengths such as five digits end here, so the four byte reads below stay
    // in range.
    if (digits.size() != 8) return std::nullopt;

    const QByteArray bytes = QByteArray::fromHex(digits);
    const auto channel = [&](int index) { return static_cast<uint8_t>(bytes[index]); };
    return QColor(channel(0), channel(1), channel(2), channel(3));
}

void VisualElementsExtensions::SetBordersWidth(Engine::ObjectArg element, int width) {
    // The property is found by name at run time, so an item without a border is left unchanged and
    // no error is raised.
    QQmlProperty::write(element, "border.width", width);
}

void VisualElementsExtensions::SetBordersColor(Engine::ObjectArg element, const QColor& color) {
    QQmlProperty::write(element, "border.color", color);
}

void ImageUtility::SetImageAlpha(Engine::Graphic& image, float alpha) {
    image.SetAlpha(alpha);
}

} // namespace Client
