/*
 * Shows one offer group from the local config in its real popup, with a designer's looks laid over
 * it. Show finds the group's row, picks the chosen offers, cleans the looks into override maps and
 * gives all of it to a new offers stub. The group that the stub builds decides the popup container
 * and goes into the view model pushed on the menu stack. Hide takes that popup off again if it is
 * still on top.
 */
#include "client/debug/prototypes/offers_popup_prototype.h"

#include "client/debug/dumps/editor_config_extensions.h"
#include "client/shop/offers/offer_popup_container.h"
#include "client/shop/offers/offer_popups_library.h"
#include "client/shop/offers/offer_ui_services.h"
#include "logic/config/shared_game_config.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"

namespace Client {

using namespace Vantor;
using GameLogic::QuilloryOfferGroupInfo;
using GameLogic::QuilloryOfferInfo;

// Copies the fields as entered; Show does the cleaning afterwards.
OfferGroupVisuals OfferGroupLook::Visuals() const {
    OfferGroupVisuals visuals;
    visuals.offerTitleId = _offerTitleId;
    visuals.backgroundId = _backgroundId;
    visuals.groupTitleLocId = _groupTitleLocId;
    visuals.buttonId = _buttonId;
    visuals.containerId = _containerId;
    return visuals;
}

OfferVisuals OfferLook::Visuals() const {
    OfferVisuals visuals;
    visuals.offerId = _offerId;
    visuals.titleLocalizationId = _titleLocalizationId;
    visuals.saleBadgeLocalizationId = _saleBadgeLocalizationId;
    visuals.offerPaneId = _offerPaneId;
    visuals.backgroundId = _backgroundId;
    visuals.titleColor = _titleColor;
    visuals.backgroundColor = _backgroundColor;
    visuals.backgroundGradient = _backgroundGradient;
    visuals.leftCharacterId = _leftCharacterId;
    visuals.rightCharacterId = _rightCharacterId;
    return visuals;
}

void OffersPopupPrototype::OnEnable() {
    _localConfig = EditorConfigExtensions::LoadLocalConfig();
}

MenuController& OffersPopupPrototype::Menus() const {
    // A controller set on this object wins over the global instance.
    MenuController* menus = _menuController ? _menuController.Get() : MenuController::Instance();
    if (!menus) throw InvalidOperationException("The workbench has no popup stack");
    return *menus;
}

OfferUiServices OffersPopupPrototype::UiServices() const {
    // Starts from the scene's services and replaces only what is set here. The config is always
    // the local one, so that the popup reads the same data as the offer rows.
    OfferUiServices services = OfferUiServices::OfScene();
    if (_poolManager) services.Pools = _poolManager.Get();
    if (_rewardsAnimationStub) services.Animations = _rewardsAnimationStub.Get();
    services.Config = _localConfig.Get();
    return services;
}

void OffersPopupPrototype::Show() {
    // Covers a call to Show before the component was enabled.
    if (!_localConfig) _localConfig = EditorConfigExtensions::LoadLocalConfig();
    const QuilloryOfferGroupInfo* group =
        _localConfig->OfferGroups.TryGetValue(VantOfferGroupId::FromString(_offersGroup));
    // An unknown group id shows nothing.
    if (!group) return;

    std::vector<const QuilloryOfferInfo*> offers;
    // Follows the order of the group's own list, so the selection decides which offers appear but
    // not their order. A selected id outside the group has no effect.
    for (const auto& offer : group->Offers.OrEmpty()) {
        if (_activeOffers.contains(QString::fromStdString(offer.Key().ToString())))
            offers.push_back(&_localConfig->Offers[offer.Key()]);
    }

    OffersManagerStub::GroupOverrides groupOverrides;
    // With no group look set, the texts are all empty and the config's look shows through.
    const OfferGroupVisuals groupLook = _groupVisualsOverride ? _groupVisualsOverride->Visuals() : OfferGroupVisuals{};
    groupOverrides.emplace(group->GroupId, std::make_shared<OfferGroupVisuals>(groupLook.CleanCopy()));
    OffersManagerStub::OfferOverrides offerOverrides;
    for (const OfferLook* look : _offersVisualsOverride) {
        // Empty slots in the list of looks are skipped.
        if (!look) continue;
        const OfferVisuals visuals = look->Visuals();
        // emplace keeps the first entry, so of two looks for the same offer the later one is
        // ignored. A selected offer with no look at all makes GetActiveOffers throw below.
        offerOverrides.emplace(VantOfferId::FromString(visuals.offerId),
                               std::make_shared<OfferVisuals>(visuals.CleanCopy()));
    }

    // The stub is stored in a member because the view model keeps a plain pointer to it after Show
    // returns. It has its own allocation, so adding another stub does not move it.
    OffersManagerStub& stub = *_offers.emplace_back(
        std::make_unique<OffersManagerStub>(std::vector{group}, std::move(offers), OfferDurationMinutes,
                                            std::move(groupOverrides), std::move(offerOverrides)));
    const ActiveOfferGroups active = stub.GetActiveOffers([](OfferPlacementId) { return true; });
    if (active.empty()) return;

    MenuController& menus = Menus();
    const ActiveOfferGroupPtr& shown = active.front();
    // The container is chosen from the combined look, so an overridden container id takes effect
    // and an empty one falls back to the config. The tag carries the group id and so differs
    // between groups.
    IMenuSection* section = menus.FindMenuWithTag(Format("dynamic:Offers:{0}", group->GroupId),
                                                  OfferPopups().GetContainer(shown->Visuals()));
    if (!section) return;

    auto model = std::make_shared<OffersPopupViewModel>();
    model->Menus = &menus;
    model->OffersManager = &stub;
    model->LoadingIndicator = &_loadingIndicator;
    model->OfferGroup = shown;
    model->Services = UiServices();
    _shown = section;
    menus.PushAndShow(*section, CurrentPopup::StaysVisible, OfferPopupMenuState{std::move(model)});
}

void OffersPopupPrototype::Hide() {
    if (!_shown) return;
    MenuController& menus = Menus();
    // Pops only when this popup is on top, as PopMenu would otherwise close whatever was opened
    // above it. In that case the popup stays on the stack and is merely forgotten here.
    if (menus.GetCurrentMenu() == _shown) menus.PopMenu();
    _shown = nullptr;
}

} // namespace Client
