// Views name no icon themselves: they ask these libraries, which give an empty sprite for a key that they lack.
#pragma once

#include <memory>
#include <optional>

#include "client/app/pools/object_pool_element.h"
#include "client/ui/art/indicator_type.h"
#include "client/ui/art/sprite.h"
#include "logic/vocabulary.h"

namespace GameLogic {
struct DecorationId;
}

namespace Client {

class UIArtScriptableObject {
public:
    explicit UIArtScriptableObject(QAnyStringView assetName = "ui_art");

    Sprite CurrencyIcon(GameLogic::Currencies currency) const;
    Sprite IndicatorIcon(IndicatorType indicator) const;
    Sprite CurrencyPackIcon(const std::string& pack) const;
    const Sprite& TimeIcon() const { return _timeIcon; }
    const Sprite& EventPoints() const { return _eventPoints; }

    /// Flying images of event points. The pool makes each anew, and destroys what is returned.
    std::shared_ptr<ElementPool> EventPointsPool() const;

private:
    using Icons = Vantor::OrderedDictionary<std::string, Sprite>;

    Icons _currencyIcons;
    Icons _indicatorIcons;
    Icons _currencyPackIcons;
    Sprite _timeIcon;
    Sprite _eventPoints;
    QString _eventPointsTemplate;
};

class IconLibrary {
public:
    explicit IconLibrary(const UIArtScriptableObject& uiArt) : _uiArt(uiArt) {}

    Sprite GetCurrencyIcon(GameLogic::Currencies currency) const { return _uiArt.CurrencyIcon(currency); }
    Sprite GetCurrencyPackIcon(const std::string& pack) const { return _uiArt.CurrencyPackIcon(pack); }
    /// Decorations and event currencies are looked up for the player of the session.
    Sprite GetDecorationIcon(const GameLogic::DecorationId& decorationId) const;
    /// Throws for a kind that has no icon. Items have none: they are shown as pooled skeletons.
    Sprite GetRewardIcon(const GameLogic::PlayerReward& playerReward) const;

private:
    const UIArtScriptableObject& _uiArt;
};

/// The piles and bags that stand for amounts, by the skin names of `Styling`.
class StaticRewardVisuals {
public:
    explicit StaticRewardVisuals(QAnyStringView assetName = "reward_visuals");

    std::optional<Sprite> TryGetSprite(const std::string& skinName) const;

private:
    Vantor::OrderedDictionary<std::string, Sprite> _rewardSprites;
};

// The game's own libraries, each loaded when first asked for.
const UIArtScriptableObject& UiArt();
IconLibrary DefaultIconLibrary();
const StaticRewardVisuals& RewardVisuals();

/// Lists the pictures that belong to an object. It does nothing itself.
class SpriteAtlas : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_PROPERTY(QStringList, spriteList)
};

} // namespace Client
