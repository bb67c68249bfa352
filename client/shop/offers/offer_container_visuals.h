// Paints an offer pane from the offer's display ids and colours: a background picture, or coloured gradient and fill
// layers in its place, a tinted frame and title, and a character at either side.
#pragma once

#include "client/shop/offers/offer_pane.h"
#include "engine/graphics/picture.h"

namespace Client {

class OfferContainerVisuals : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Picture, backgroundImage)
    ENGINE_REFERENCE(Engine::Graphic, backgroundImageFill)
    ENGINE_REFERENCE(Engine::Graphic, backgroundGradientImage)
    ENGINE_REFERENCE(Engine::Picture, leftCharacter)
    ENGINE_REFERENCE(Engine::Picture, rightCharacter)
    ENGINE_OPTIONAL_REFERENCE(Engine::Graphic, frameImage)
    ENGINE_OPTIONAL_REFERENCE(Engine::Graphic, titleImage)

public:
    void Initialize(const IActiveOffer& activeOffer, const OfferUiServices& uiServices);
};

/// False for a missing text or one that is not RGB, RGBA, RRGGBB or RRGGBBAA; "#" may be left out.
bool TryColorFromHex(const Vantor::Nullable<std::string>& text, QColor& color);

} // namespace Client
