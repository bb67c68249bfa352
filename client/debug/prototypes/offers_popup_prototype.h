// The workbench of offer popups: shows the popup of one offer group of the shipped config, with chosen offers and a
// designer's overrides of their looks, sold by stand-ins that need no server.
//
//     OffersPopupPrototype {
//         offersGroup: "StarterGroup"; activeOffers: ["StarterSmall"]
//         groupVisualsOverride: OfferGroupLook { containerId: "OfferPopupGreen" }
//         offersVisualsOverride: [OfferLook { offerId: "StarterSmall"; titleColor: "gold" }]
//     }
#pragma once

#include <QColor>
#include <QStringList>
#include <memory>

#include "client/debug/prototypes/offer_visual_overrides.h"
#include "client/debug/prototypes/offers_manager_stub.h"
#include "client/debug/prototypes/scene_stubs.h"
#include "client/debug/prototypes/service_stubs.h"
#include "client/shop/offers/offer_ui_services.h"
#include "client/ui/popups/menu_controller.h"
#include "engine/scene/component.h"
#include "engine/scene/property.h"

namespace GameLogic {
class SharedGameConfig;
}

namespace Client {

/// The override of a group's looks, as the scene sets it.
class OfferGroupLook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_STRING(offerTitleId)
    ENGINE_STRING(backgroundId)
    ENGINE_STRING(groupTitleLocId)
    ENGINE_STRING(buttonId)
    ENGINE_STRING(containerId)

public:
    OfferGroupVisuals Visuals() const;
};

/// The override of one offer's looks, as the scene sets it.
class OfferLook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_STRING(offerId)
    ENGINE_STRING(titleLocalizationId)
    ENGINE_STRING(saleBadgeLocalizationId)
    ENGINE_STRING(offerPaneId)
    ENGINE_STRING(backgroundId)
    ENGINE_PROPERTY(QColor, titleColor, Qt::white)
    ENGINE_PROPERTY(QColor, backgroundColor, Qt::white)
    ENGINE_PROPERTY(QColor, backgroundGradient, Qt::white)
    ENGINE_STRING(leftCharacterId)
    ENGINE_STRING(rightCharacterId)

public:
    OfferVisuals Visuals() const;
};

class OffersPopupPrototype : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The scene's popup stack when unset.
    ENGINE_OPTIONAL_REFERENCE(Client::MenuController, menuController)
    ENGINE_STRING(offersGroup)
    ENGINE_PROPERTY(QStringList, activeOffers)
    ENGINE_OPTIONAL_REFERENCE(Client::OfferGroupLook, groupVisualsOverride)
    ENGINE_REFERENCES(Client::OfferLook, offersVisualsOverride)
    /// The stand-ins that the popup draws its rewards with and flies them by; the scene's pools and flights when
    /// unset.
    ENGINE_OPTIONAL_REFERENCE(Client::PoolStub, poolManager)
    ENGINE_OPTIONAL_REFERENCE(Client::RewardsAnimationStub, rewardsAnimationStub)

public:
    static constexpr int32_t OfferDurationMinutes = 10;

    /// Opens the group's popup; nothing when the config has no such group. An offer without an override fails.
    Q_INVOKABLE void Show();
    Q_INVOKABLE void Hide();

    const GameLogic::SharedGameConfig* LocalConfig() const { return _localConfig.Get(); }
    /// What the popup draws with: the stand-ins where the scene names them, the game's art and the shipped config.
    OfferUiServices UiServices() const;
    /// The stand-in that sells the offers of the popup shown last, or null.
    OffersManagerStub* Offers() const { return _offers.empty() ? nullptr : _offers.back().get(); }

protected:
    void OnEnable() override;

private:
    MenuController& Menus() const;

    Vantor::Shared<GameLogic::SharedGameConfig> _localConfig;
    /// A popup that was shown keeps the stand-in it was given, so none goes while the prototype lives.
    std::vector<std::unique_ptr<OffersManagerStub>> _offers;
    LoadingIndicatorStub _loadingIndicator;
    IMenuSection* _shown = nullptr;
};

} // namespace Client
