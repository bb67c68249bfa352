/*
 * Answers each look getter by asking a primary and a fallback source for the same text and
 * choosing between the two in one shared function. The getters differ only in the name they ask
 * for, so a macro stamps them out and is undefined again at the end.
 */
#include "client/debug/prototypes/fallback_visuals.h"

namespace Client {

using Vantor::Nullable;

Nullable<std::string> WithFallback(const Nullable<std::string>& primary, const Nullable<std::string>& fallback) {
    // The value check must come before the dereference. A fallback with no value is returned as it
    // is, so the result can still be missing.
    return primary.HasValue() && !primary->empty() ? primary : fallback;
}

// Both sources are asked on every call, even when the primary's text wins.
#define VELLMOOR_FALLBACK(Class, Text)                            \
    Nullable<std::string> Class::Text() const {                   \
        return WithFallback(_primary->Text(), _fallback->Text()); \
    }

VELLMOOR_FALLBACK(FallbackGroupVisuals, OfferTitleId)
VELLMOOR_FALLBACK(FallbackGroupVisuals, BackgroundId)
VELLMOOR_FALLBACK(FallbackGroupVisuals, GroupTitleLocId)
VELLMOOR_FALLBACK(FallbackGroupVisuals, ButtonId)
VELLMOOR_FALLBACK(FallbackGroupVisuals, ContainerId)

VELLMOOR_FALLBACK(FallbackOfferVisuals, TitleLocalizationId)
VELLMOOR_FALLBACK(FallbackOfferVisuals, SaleBadgeLocalizationId)
VELLMOOR_FALLBACK(FallbackOfferVisuals, OfferPaneId)
VELLMOOR_FALLBACK(FallbackOfferVisuals, BackgroundId)
VELLMOOR_FALLBACK(FallbackOfferVisuals, TitleColorHex)
VELLMOOR_FALLBACK(FallbackOfferVisuals, BackgroundColorHex)
VELLMOOR_FALLBACK(FallbackOfferVisuals, BackgroundGradientHex)
VELLMOOR_FALLBACK(FallbackOfferVisuals, LeftCharacterId)
VELLMOOR_FALLBACK(FallbackOfferVisuals, RightCharacterId)

#undef VELLMOOR_FALLBACK

} // namespace Client
