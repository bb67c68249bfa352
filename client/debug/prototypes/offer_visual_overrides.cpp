/*
 * Prepares a designer's look for use as overrides and prints looks as text. Cleaning a look turns
 * the "Default" placeholder into an empty text, which the fallback visuals then read as "use the
 * config". Cleaning returns a new object and leaves the one it was called on alone.
 */
#include "client/debug/prototypes/offer_visual_overrides.h"

#include "sdk/core/text/format.h"

namespace Client {

using Vantor::Format;

namespace {

constexpr std::string_view DefaultText = "Default";

} // namespace

// The comparison is exact: "Default" becomes empty, while "default" or "Default " is kept as a
// real id.
std::string StripDefault(const Vantor::Nullable<std::string>& text) {
    if (!text.HasValue() || *text == DefaultText) return "";
    return *text;
}

OfferGroupVisuals OfferGroupVisuals::CleanCopy() const {
    OfferGroupVisuals copy;
    copy.offerTitleId = StripDefault(offerTitleId);
    copy.backgroundId = StripDefault(backgroundId);
    copy.groupTitleLocId = StripDefault(groupTitleLocId);
    copy.buttonId = StripDefault(buttonId);
    copy.containerId = StripDefault(containerId);
    return copy;
}

std::string OfferGroupVisuals::ToString() const {
    return Format("OfferTitleId={0},BackgroundId={1},GroupTitleLocId={2},ButtonId={3},ContainerId={4}", offerTitleId,
                  backgroundId, groupTitleLocId, buttonId, containerId);
}

OfferVisuals OfferVisuals::CleanCopy() const {
    OfferVisuals copy;
    // The id identifies the offer and is no look, so even the placeholder text would be kept here.
    copy.offerId = offerId;
    copy.titleLocalizationId = StripDefault(titleLocalizationId);
    copy.saleBadgeLocalizationId = StripDefault(saleBadgeLocalizationId);
    copy.offerPaneId = StripDefault(offerPaneId);
    copy.backgroundId = StripDefault(backgroundId);
    // Colours have no placeholder text to strip and are copied unchanged.
    copy.titleColor = titleColor;
    copy.backgroundColor = backgroundColor;
    copy.backgroundGradient = backgroundGradient;
    return copy;
}

std::string OfferVisuals::ToString() const {
    // Names and values alternate, so a new field needs a pair of placeholders and a pair of
    // arguments in the same position.
    return Format(
        "{0}: {1}, {2}: {3}, {4}: {5}, {6}: {7}, {8}: {9}, {10}: {11}, {12}: {13}, {14}: {15}, {16}: {17}, "
        "{18}: {19}",
        "offerId", offerId, "titleLocalizationId", titleLocalizationId, "saleBadgeLocalizationId",
        saleBadgeLocalizationId, "offerPaneId", offerPaneId, "backgroundId", backgroundId, "titleColor",
        ColorText(titleColor), "backgroundColor", ColorText(backgroundColor), "backgroundGradient",
        ColorText(backgroundGradient), "leftCharacterId", leftCharacterId, "rightCharacterId", rightCharacterId);
}

std::string OfferVisuals::ColorHex(const QColor& color) {
    // Two digits a channel with alpha last, so opaque red is "FF0000FF". Qt's own eight-digit form
    // puts alpha first.
    return Format("{0:X2}{1:X2}{2:X2}{3:X2}", color.red(), color.green(), color.blue(), color.alpha());
}

std::string OfferVisuals::ColorText(const QColor& color) {
    // The channels are fractions from 0 to 1, so a green of 128 prints as 0.502.
    return Format("RGBA({0:F3}, {1:F3}, {2:F3}, {3:F3})", color.redF(), color.greenF(), color.blueF(), color.alphaF());
}

} // namespace Client
