// What the views of offers draw with: the pools, the pictures of rewards, the flights to the HUD, the templates and
// pictures that offers name by their display ids, and the config; and the offers side panel, as the house view starts
// it.
#pragma once

#include "engine/scene/component.h"

namespace GameLogic {
class SharedGameConfig;
}

namespace Client {

class IOffersManager;
class IPoolsManager;
class IPurchaseManager;
class IRewardsAnimations;
class MenuController;
class StaticOfferPopupsLibrary;
class StaticRewardVisuals;

struct OfferUiServices {
    const IPoolsManager* Pools = nullptr;
    const StaticRewardVisuals* RewardVisuals = nullptr;
    IRewardsAnimations* Animations = nullptr;
    const StaticOfferPopupsLibrary* PopupsLibrary = nullptr;
    const GameLogic::SharedGameConfig* Config = nullptr;

    /// The scene's pools and flights, the game's art, and the session's config.
    static OfferUiServices OfScene();
};

/// The library of the game's offer looks, loaded when first asked for.
const StaticOfferPopupsLibrary& OfferPopups();

/// How the panes of a list or popup are drawn.
class OffersUiOptions : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_PROPERTY(float, paneScale, 1.0f)

public:
    float PaneScale() const { return _paneScale; }
};

/// The offers side panel of the house view. The house view's interface hands it what it needs when it starts.
class IOffersSidePanel {
public:
    virtual void Initialize(IOffersManager& offers, IPurchaseManager& purchases, MenuController& menus) = 0;

protected:
    ~IOffersSidePanel() = default;
};

} // namespace Client
