/*
 * Looks up the offer's picture and characters in the popups library and lays its own colours over
 * them. The picture is shown first and then hidden again if a gradient or a fill colour can be
 * read, so an offer without usable colours keeps the picture. Each layer is switched on or off in
 * every call, which leaves nothing of an earlier offer visible.
 */
#include "client/shop/offers/offer_container_visuals.h"

#include "client/app/helpers/colors.h"
#include "client/shop/offers/offer_popups_library.h"
#include "logic/shop/offers/offer_visuals.h"

namespace Client {

bool TryColorFromHex(const Vantor::Nullable<std::string>& text, QColor& color) {
    if (!text) return false;
    const std::optional<QColor> parsed = VisualElementsExtensions::TryColorFromHex(*text);
    if (!parsed) return false;

    // Written only on success; after a false result the caller's colour still holds its old value.
    color = *parsed;
    return true;
}

void OfferContainerVisuals::Initialize(const IActiveOffer& activeOffer, const OfferUiServices& uiServices) {
    const GameLogic::IOfferVisuals& offer = activeOffer.Visuals();
    const OfferBackground background = uiServices.PopupsLibrary->GetOfferBackground(offer);
    _backgroundImage->SetSource(background.Picture);
    _backgroundImage->SetColor(background.Tint);
    Engine::SetActive(_backgroundImage, true);

    // One variable serves all three colours, so it may be read only inside the branch of the call
    // that has just filled it.
    QColor color;
    if (TryColorFromHex(offer.TitleColorHex(), color)) {
        if (_frameImage) _frameImage->SetColor(color);
        if (_titleImage) _titleImage->SetColor(color);
    }

    const bool gradient = TryColorFromHex(offer.BackgroundGradientHex(), color);
    if (gradient) {
        _backgroundGradientImage->SetColor(color);
        Engine::SetActive(_backgroundImage, false);
    }
    Engine::SetActive(_backgroundGradientImage, gradient);

    const bool fill = TryColorFromHex(offer.BackgroundColorHex(), color);
    if (fill) {
        _backgroundImageFill->SetColor(color);
        Engine::SetActive(_backgroundImage, false);
    }
    Engine::SetActive(_backgroundImageFill, fill);

    const OfferCharacters characters = uiServices.PopupsLibrary->GetOfferCharactersBackground(offer);
    for (auto [picture, sprite] :
         {std::pair{_leftCharacter.Get(), characters.Left}, std::pair{_rightCharacter.Get(), characters.Right}}) {
        // A side without a character gets an empty source and is hidden.
        picture->SetSource(sprite);
        Engine::SetActive(picture, !sprite.isEmpty());
    }
}

} // namespace Client
