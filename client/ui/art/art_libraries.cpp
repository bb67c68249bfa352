/*
 * Loads the icon tables from art files and answers lookups by the text of a key. An `IconLibrary`
 * sits on top of the interface art and picks the source for a reward by its concrete type, turning
 * to the session's player model for decorations and event currencies. The functions at the end
 * hand out the shared instances through the service registry.
 */
#include "client/ui/art/art_libraries.h"

#include "client/app/pools/event_object_pool.h"
#include "client/app/session/vantor_client.h"
#include "client/ui/art/art_file.h"
#include "client/ui/art/event_points_image.h"
#include "client/ui/art/screen_art.h"
#include "client/ui/qml_module.h"
#include "engine/app/service.h"
#include "engine/scene/type_name.h"
#include "logic/player/rewards/rewards.h"
#include "logic/player/wallet/currencies.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"

namespace Client {

using namespace GameLogic;

UIArtScriptableObject::UIArtScriptableObject(QAnyStringView assetName) {
    const ArtFile file(assetName);
    // The keys in the file must be spelled as `EnumToString` spells the values, since lookups
    // compare these texts; a mismatch shows as an empty sprite.
    _currencyIcons = file.Names(u"currencyMappings", u"currency", u"icon");
    _indicatorIcons = file.Names(u"indicatorMappings", u"indicator", u"icon");
    _currencyPackIcons = file.Names(u"currencyPackMappings", u"pack", u"icon");
    // A missing field reads as an empty text and does not throw, unlike a bad key in the tables
    // above.
    _timeIcon = file[u"timeIcon"].toString();
    _eventPoints = file[u"eventPoints"].toString();
    _eventPointsTemplate = file[u"eventPointsTemplate"].toString();
}

Sprite UIArtScriptableObject::CurrencyIcon(Currencies currency) const {
    return LookUp(_currencyIcons, EnumToString(currency));
}

Sprite UIArtScriptableObject::IndicatorIcon(IndicatorType indicator) const {
    return LookUp(_indicatorIcons, EnumToString(indicator));
}

Sprite UIArtScriptableObject::CurrencyPackIcon(const std::string& pack) const {
    return LookUp(_currencyPackIcons, pack);
}

std::shared_ptr<ElementPool> UIArtScriptableObject::EventPointsPool() const {
    // The template's name is captured by copy, so the pool can go on making images without
    // reaching back into this object.
    return std::make_shared<EventObjectPool>([name = _eventPointsTemplate] {
        return Engine::Instantiate<EventPointsImage>(Kit::Module(), name)->PoolElement();
    });
}

Sprite IconLibrary::GetDecorationIcon(const DecorationId& decorationId) const {
    // Needs a session with a player model, as the model is dereferenced here.
    return ScreenArt::DecorationIcon(decorationId, *VantorClient::PlayerModel());
}

Sprite IconLibrary::GetRewardIcon(const PlayerReward& playerReward) const {
    const auto* amount = dynamic_cast<const CurrencyReward*>(&playerReward);
    // Screws are let through to the checks below; a reward of them that matches none of those ends
    // in the throw.
    if (amount && amount->Currency() != Currencies::Screws) return GetCurrencyIcon(amount->Currency());

    if (const auto* decoration = dynamic_cast<const RewardDecoration*>(&playerReward)) {
        return GetDecorationIcon(decoration->DecorationId);
    }
    if (const auto* eventCurrency = dynamic_cast<const RewardEventCurrency*>(&playerReward)) {
        return ScreenArt::EventCurrencySprite(eventCurrency->EventCurrencyId, *VantorClient::PlayerModel());
    }
    if (dynamic_cast<const RewardEventPoints*>(&playerReward)) return _uiArt.EventPoints();

    // `typeid` on a reference to a polymorphic object gives its actual class, so the message names
    // the reward kind that still needs a branch here.
    const std::string type = Engine::FullTypeName(typeid(playerReward));
    throw ArgumentOutOfRangeException(Format("Unhandled type [type={0}", type), "playerReward");
}

StaticRewardVisuals::StaticRewardVisuals(QAnyStringView assetName)
    : _rewardSprites(ArtFile(assetName).Names(u"rewardSpriteMapping", u"spriteId", u"sprite")) {}

std::optional<Sprite> StaticRewardVisuals::TryGetSprite(const std::string& skinName) const {
    const Sprite* sprite = _rewardSprites.TryGetValue(skinName);
    // Unlike `LookUp`, this tells a name that is not listed from one listed with an empty picture,
    // so a caller can choose its own fallback.
    return sprite ? std::optional(*sprite) : std::nullopt;
}

const UIArtScriptableObject& UiArt() {
    return Engine::Service<UIArtScriptableObject>();
}

IconLibrary DefaultIconLibrary() {
    // The result holds a reference to the shared art, not a copy. It is cheap to make, but must
    // not outlive that instance.
    return IconLibrary(UiArt());
}

const StaticRewardVisuals& RewardVisuals() {
    return Engine::Service<StaticRewardVisuals>();
}

} // namespace Client
