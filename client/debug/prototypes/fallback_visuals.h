// The looks of an offer group or an offer taken from one source, and from another wherever the first has no text:
// a designer's overrides over the config.
#pragma once

#include <memory>

#include "logic/shop/offers/offer_visuals.h"

namespace Client {

/// The primary's text unless it is missing or empty, else the fallback's.
Vantor::Nullable<std::string> WithFallback(const Vantor::Nullable<std::string>& primary,
                                           const Vantor::Nullable<std::string>& fallback);

// Each getter chooses for itself, so one group can mix its sources: with only a background set in
// the primary, the background comes from there and the title, button and container from the
// fallback. Nothing is cached.
class FallbackGroupVisuals final : public GameLogic::IOfferGroupVisuals {
public:
    // Neither pointer may be null, because the getters call through both without a check.
    FallbackGroupVisuals(std::shared_ptr<const GameLogic::IOfferGroupVisuals> primary,
                         std::shared_ptr<const GameLogic::IOfferGroupVisuals> fallback)
        : _primary(std::move(primary)), _fallback(std::move(fallback)) {}

    Vantor::Nullable<std::string> OfferTitleId() const override;
    Vantor::Nullable<std::string> BackgroundId() const override;
    Vantor::Nullable<std::string> GroupTitleLocId() const override;
    Vantor::Nullable<std::string> ButtonId() const override;
    Vantor::Nullable<std::string> ContainerId() const override;

private:
    // Shared ownership keeps a source alive only if the pointer really owns it. The offers stub
    // passes a non-owning pointer as the fallback, and then the config row has to outlive this
    // object.
    std::shared_ptr<const GameLogic::IOfferGroupVisuals> _primary;
    std::shared_ptr<const GameLogic::IOfferGroupVisuals> _fallback;
};

// Works for an offer as the group class does for a group. The colours pass through the same choice
// as hex texts, so a source leaves a colour to the fallback only by returning a missing or empty
// text.
class FallbackOfferVisuals final : public GameLogic::IOfferVisuals {
public:
    // As with groups, both pointers are called unchecked and must not be null.
    FallbackOfferVisuals(std::shared_ptr<const GameLogic::IOfferVisuals> primary,
                         std::shared_ptr<const GameLogic::IOfferVisuals> fallback)
        : _primary(std::move(primary)), _fallback(std::move(fallback)) {}

    Vantor::Nullable<std::string> TitleLocalizationId() const override;
    Vantor::Nullable<std::string> SaleBadgeLocalizationId() const override;
    Vantor::Nullable<std::string> OfferPaneId() const override;
    Vantor::Nullable<std::string> BackgroundId() const override;
    Vantor::Nullable<std::string> TitleColorHex() const override;
    Vantor::Nullable<std::string> BackgroundColorHex() const override;
    Vantor::Nullable<std::string> BackgroundGradientHex() const override;
    Vantor::Nullable<std::string> LeftCharacterId() const override;
    Vantor::Nullable<std::string> RightCharacterId() const override;

private:
    std::shared_ptr<const GameLogic::IOfferVisuals> _primary;
    std::shared_ptr<const GameLogic::IOfferVisuals> _fallback;
};

} // namespace Client
