// A designer's overrides of an offer group's and its offers' looks, for trying a look on the offer popup before it
// goes into the config. An empty text, or "Default", leaves the config's look in place.
#pragma once

#include <QColor>
#include <string>
#include <string_view>

#include "logic/shop/offers/offer_visuals.h"

namespace Client {

/// Turns a missing text, an empty one and "Default" into the empty text, and leaves others as they are.
std::string StripDefault(const Vantor::Nullable<std::string>& text);

struct OfferGroupVisuals final : GameLogic::IOfferGroupVisuals {
    std::string offerTitleId;
    std::string backgroundId;
    std::string groupTitleLocId;
    std::string buttonId;
    std::string containerId;

    /// Every text through `StripDefault`.
    OfferGroupVisuals CleanCopy() const;
    std::string ToString() const;

    Vantor::Nullable<std::string> OfferTitleId() const override { return offerTitleId; }
    Vantor::Nullable<std::string> BackgroundId() const override { return backgroundId; }
    Vantor::Nullable<std::string> GroupTitleLocId() const override { return groupTitleLocId; }
    Vantor::Nullable<std::string> ButtonId() const override { return buttonId; }
    Vantor::Nullable<std::string> ContainerId() const override { return containerId; }
};

struct OfferVisuals final : GameLogic::IOfferVisuals {
    std::string offerId;
    std::string titleLocalizationId;
    std::string saleBadgeLocalizationId;
    std::string offerPaneId;
    std::string backgroundId;
    QColor titleColor;
    QColor backgroundColor;
    QColor backgroundGradient;
    std::string leftCharacterId;
    std::string rightCharacterId;

    /// The id as it is, the texts through `StripDefault` and the colours; the characters are left out, so that
    /// they come from the offer's config.
    OfferVisuals CleanCopy() const;
    std::string ToString() const;

    Vantor::Nullable<std::string> TitleLocalizationId() const override { return titleLocalizationId; }
    Vantor::Nullable<std::string> SaleBadgeLocalizationId() const override { return saleBadgeLocalizationId; }
    Vantor::Nullable<std::string> OfferPaneId() const override { return offerPaneId; }
    Vantor::Nullable<std::string> BackgroundId() const override { return backgroundId; }
    Vantor::Nullable<std::string> TitleColorHex() const override { return ColorHex(titleColor); }
    Vantor::Nullable<std::string> BackgroundColorHex() const override { return ColorHex(backgroundColor); }
    Vantor::Nullable<std::string> BackgroundGradientHex() const override { return ColorHex(backgroundGradient); }
    Vantor::Nullable<std::string> LeftCharacterId() const override { return leftCharacterId; }
    Vantor::Nullable<std::string> RightCharacterId() const override { return rightCharacterId; }

    /// "RRGGBBAA" in capitals.
    static std::string ColorHex(const QColor& color);
    /// "RGBA(r, g, b, a)" with three decimals.
    static std::string ColorText(const QColor& color);
};

} // namespace Client
