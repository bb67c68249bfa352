// Turns the ids by which offers and offer groups name their look into templates and pictures. An id that is not given,
// or not listed, gets the library's default.
#pragma once

#include <QColor>

#include "client/ui/art/art_file.h"
#include "client/ui/art/sprite.h"
#include "engine/scene/templates.h"
#include "logic/shop/offers/offer_visuals.h"

namespace Client {

struct OfferBackground {
    Sprite Picture;
    QColor Tint = Qt::white;
    Qt::Alignment ItemsAlignment = Qt::AlignCenter;

    bool operator==(const OfferBackground&) const = default;
};

/// There is no default character: a side without one is empty.
struct OfferCharacters {
    Sprite Left;
    Sprite Right;
};

class StaticOfferPopupsLibrary {
public:
    explicit StaticOfferPopupsLibrary(QAnyStringView assetName);

    Engine::Template* GetContainer(const GameLogic::IOfferGroupVisuals& group) const;
    Engine::Template* GetGroupButton(const GameLogic::IOfferGroupVisuals& group) const;
    Engine::Template* GetOfferGroupHeader(const GameLogic::IOfferGroupVisuals& group) const;
    Engine::Template* GetOfferGroupBackground(const GameLogic::IOfferGroupVisuals& group) const;
    Engine::Template* GetOfferPane(const GameLogic::IOfferVisuals& offer) const;
    OfferBackground GetOfferBackground(const GameLogic::IOfferVisuals& offer) const;
    OfferCharacters GetOfferCharactersBackground(const GameLogic::IOfferVisuals& offer) const;

    // What a config may choose from: "Default", and then the listed ids in order.
    std::vector<std::string> PopupContainersIds() const { return _containers.Ids(); }
    std::vector<std::string> ButtonIds() const { return _buttons.Ids(); }
    std::vector<std::string> OfferPaneIds() const { return _panes.Ids(); }
    std::vector<std::string> HeaderIds() const { return _headers.Ids(); }
    std::vector<std::string> GroupBackgroundIds() const { return _groupBackgrounds.Ids(); }
    std::vector<std::string> OfferBackgroundIds() const { return _offerBackgrounds.Ids(); }
    std::vector<std::string> CharacterIds() const { return _characters.Ids(); }

private:
    template <class Value>
    struct Choices {
        ArtTable<Value> Listed;
        Value Default = {};

        Value For(const Vantor::Nullable<std::string>& id) const { return id ? LookUp(Listed, *id, Default) : Default; }

        std::vector<std::string> Ids() const {
            std::vector<std::string> ids{"Default"};
            for (const auto& [id, value] : Listed) ids.push_back(id);
            return ids;
        }
    };

    Choices<QString> _containers;
    Choices<QString> _buttons;
    Choices<QString> _panes;
    Choices<QString> _headers;
    Choices<QString> _groupBackgrounds;
    Choices<OfferBackground> _offerBackgrounds;
    Choices<Sprite> _characters;
};

} // namespace Client
