/*
 * Reads the art asset once, in the constructor, into tables from display id to template name,
 * sprite or background, and answers lookups from them afterwards. The getters change nothing; each
 * picks the table that fits one id of the group or offer, and template names are turned into
 * templates only at that moment. A new kind of art needs its table here, its default and a getter.
 */
#include "client/shop/offers/offer_popups_library.h"

#include <QMetaEnum>

#include "sdk/core/exceptions.h"

namespace Client {

using Engine::FindTemplate;
using Engine::Template;
using GameLogic::IOfferGroupVisuals;
using GameLogic::IOfferVisuals;

namespace {

/// From Qt's names, as in "AlignLeft|AlignBottom".
Qt::Alignment ReadAlignment(const QString& names) {
    bool known = false;
    // The names are combined by bits: "AlignLeft|AlignBottom" gives 1 | 64 = 65. One unknown name
    // makes the whole text fail.
    const int flags = QMetaEnum::fromType<Qt::Alignment>().keysToValue(names.toUtf8(), &known);
    if (!known) throw Vantor::InvalidDataException("Unknown alignment " + names.toStdString());
    return Qt::Alignment::fromInt(flags);
}

OfferBackground ReadBackground(const QJsonValue& picture, const QJsonValue& tint, const QJsonValue& alignment) {
    // A value that is not a string becomes an empty picture name, while a missing tint or
    // alignment leaves the initial value of OfferBackground in place.
    OfferBackground background{.Picture = picture.toString()};
    if (tint.isString()) background.Tint = QColor(tint.toString());
    if (alignment.isString()) background.ItemsAlignment = ReadAlignment(alignment.toString());
    return background;
}

} // namespace

StaticOfferPopupsLibrary::StaticOfferPopupsLibrary(QAnyStringView assetName) {
    const ArtFile file(assetName);
    const QJsonValue defaults = file[u"defaults"];

    // Each table is a list of names by id, followed by the name to use as its default. The keys
    // must match those of the asset to the letter, as a missing default is read as an empty name
    // without an error.
    _containers = {file.Names(u"containers", u"containerId", u"containerTemplate"), defaults[u"container"].toString()};
    _buttons = {file.Names(u"buttons", u"buttonId", u"offerButton"), defaults[u"offerButton"].toString()};
    _panes = {file.Names(u"panes", u"offerPaneId", u"paneTemplate"), defaults[u"defaultPane"].toString()};
    _headers = {file.Names(u"headers", u"offerHeaderId", u"offerHeader"), defaults[u"offerHeader"].toString()};
    _groupBackgrounds = {file.Names(u"groupBackgrounds", u"offerBackgroundId", u"offerBackground"),
                         defaults[u"offerBackground"].toString()};
    // Given no default, unlike the tables above: a character is optional, and
    // OfferContainerVisuals hides a side whose sprite is empty.
    _characters = {file.Names(u"characterMappings", u"characterBackgroundId", u"backgroundSprite")};

    _offerBackgrounds.Listed = file.Table(u"offerBackgrounds", u"offerBackgroundId", [](const QJsonObject& entry) {
        return ReadBackground(entry[u"backgroundSprite"], entry[u"tint"], entry[u"itemsAlignment"]);
    });
    // Goes through the same reader as the listed entries, so a default alignment with an unknown
    // name throws out of the constructor.
    _offerBackgrounds.Default =
        ReadBackground(defaults[u"defaultOfferBackground"], defaults[u"defaultOfferBackgroundTint"],
                       defaults[u"defaultItemAlignment"]);
}

Template* StaticOfferPopupsLibrary::GetContainer(const IOfferGroupVisuals& group) const {
    return FindTemplate(_containers.For(group.ContainerId()));
}

Template* StaticOfferPopupsLibrary::GetGroupButton(const IOfferGroupVisuals& group) const {
    return FindTemplate(_buttons.For(group.ButtonId()));
}

Template* StaticOfferPopupsLibrary::GetOfferGroupHeader(const IOfferGroupVisuals& group) const {
    return FindTemplate(_headers.For(group.OfferTitleId()));
}

Template* StaticOfferPopupsLibrary::GetOfferGroupBackground(const IOfferGroupVisuals& group) const {
    return FindTemplate(_groupBackgrounds.For(group.BackgroundId()));
}

Template* StaticOfferPopupsLibrary::GetOfferPane(const IOfferVisuals& offer) const {
    return FindTemplate(_panes.For(offer.OfferPaneId()));
}

OfferBackground StaticOfferPopupsLibrary::GetOfferBackground(const IOfferVisuals& offer) const {
    // Yields a background by value, not a template, so the caller applies picture, tint and
    // alignment itself.
    return _offerBackgrounds.For(offer.BackgroundId());
}

OfferCharacters StaticOfferPopupsLibrary::GetOfferCharactersBackground(const IOfferVisuals& offer) const {
    // Left and right share one table, so the same id may stand on either side.
    return {_characters.For(offer.LeftCharacterId()), _characters.For(offer.RightCharacterId())};
}

} // namespace Client
