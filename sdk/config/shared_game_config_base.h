// The config that client and server share, as far as the SDK knows it. A game derives its own from
// `SharedGameConfigTemplate`, which it gives the item types of the SDK's libraries.
#pragma once

#include "sdk/config/game_config_base.h"
#include "sdk/config/language_info.h"
#include "sdk/features/offers/offer_ids.h"

namespace Vantor {

struct InAppProductId;
struct InAppProductInfoBase;
struct PlayerSegmentId;
struct PlayerSegmentInfoBase;
struct VantOfferGroupInfoBase;
struct VantOfferInfoBase;

/// A config derived directly from this class has languages, and no segments, products or offers.
class ISharedGameConfig : public GameConfigBase {
public:
    GameConfigLibrary<LanguageId, LanguageInfo> Languages;

    // Derived from the offer libraries when the config is loaded. Equally important groups keep the config's order.
    using OfferGroupList = std::vector<const VantOfferGroupInfoBase*>;
    OrderedDictionary<OfferPlacementId, OfferGroupList> VantOfferGroupsPerPlacementInMostImportantFirstOrder;
    OrderedDictionary<VantOfferId, OfferGroupList> VantOfferContainingGroups;

    /// The first one, unless the game says otherwise.
    virtual const LanguageInfo& DefaultLanguage() const;
    const LanguageInfo* TryGetLanguageInfo(LanguageId id) const { return Languages.TryGetValue(id); }

    ConfigItems<PlayerSegmentInfoBase> AllPlayerSegments() const { return Items<PlayerSegmentInfoBase>(_segments); }
    ConfigItems<InAppProductInfoBase> AllInAppProducts() const { return Items<InAppProductInfoBase>(_products); }
    ConfigItems<VantOfferInfoBase> VantOffers() const { return Items<VantOfferInfoBase>(_offers); }
    ConfigItems<VantOfferGroupInfoBase> VantOfferGroups() const { return Items<VantOfferGroupInfoBase>(_offerGroups); }

    // Templates only so that the item types need not be complete here. Each gives null for an unknown id.
    template <class Info = PlayerSegmentInfoBase>
    const Info* TryGetPlayerSegmentInfo(const PlayerSegmentId& id) const {
        return Find<Info>(_segments, id);
    }
    template <class Info = InAppProductInfoBase>
    const Info* TryGetInAppProductInfo(const InAppProductId& id) const {
        return Find<Info>(_products, id);
    }
    template <class Info = VantOfferInfoBase>
    const Info* TryGetVantOffer(const VantOfferId& id) const {
        return Find<Info>(_offers, id);
    }
    template <class Info = VantOfferGroupInfoBase>
    const Info* TryGetVantOfferGroup(const VantOfferGroupId& id) const {
        return Find<Info>(_offerGroups, id);
    }

protected:
    ISharedGameConfig();

    /// An override must call this one.
    void OnLoaded() override { IndexOfferGroups(); }

    /// A game that overrides this calls it too.
    void Validate() const override;

    // The libraries are members of the derived class, which knows their item types.
    const GameConfigLibraryBase* _segments = nullptr;
    const GameConfigLibraryBase* _products = nullptr;
    const GameConfigLibraryBase* _offers = nullptr;
    const GameConfigLibraryBase* _offerGroups = nullptr;

private:
    void IndexOfferGroups();

    template <class Info>
    static ConfigItems<Info> Items(const GameConfigLibraryBase* library) {
        return library ? ConfigItems<Info>(library->EnumerateAll()) : ConfigItems<Info>();
    }

    template <class Info>
    static const Info* Find(const GameConfigLibraryBase* library, const typename Info::KeyType& id) {
        const IGameConfigItem* item = library ? library->EnumerateAll().Find(AnyConfigKey(id)) : nullptr;
        return item ? &Cast<Info>(*item) : nullptr;
    }
};

template <class TInAppProduct, class TPlayerSegment, class TOffer, class TOfferGroup>
class SharedGameConfigTemplate : public ISharedGameConfig {
public:
    GameConfigLibrary<InAppProductId, TInAppProduct> InAppProducts;
    GameConfigLibrary<PlayerSegmentId, TPlayerSegment> PlayerSegments;
    GameConfigLibrary<VantOfferId, TOffer> Offers;
    GameConfigLibrary<VantOfferGroupId, TOfferGroup> OfferGroups;

protected:
    SharedGameConfigTemplate() {
        static_assert(std::is_base_of_v<InAppProductInfoBase, TInAppProduct> &&
                      std::is_base_of_v<PlayerSegmentInfoBase, TPlayerSegment> &&
                      std::is_base_of_v<VantOfferInfoBase, TOffer> &&
                      std::is_base_of_v<VantOfferGroupInfoBase, TOfferGroup>);
        _products = &InAppProducts;
        _segments = &PlayerSegments;
        _offers = &Offers;
        _offerGroups = &OfferGroups;
    }
};

} // namespace Vantor
