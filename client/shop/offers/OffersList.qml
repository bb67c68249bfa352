import QtQuick
import Engine
import Client

// Offers a page each, with bullets below, turning every few seconds until one is bought. C++ takes its `list`.
Pager {
    id: pager

    readonly property alias list: list

    objectName: "OffersList"
    width: 940
    height: list.tallestPage + 72
    turnsByItself: true

    OffersListContainer { id: list; offersMountPoint: pager.pages; timedPaginator: pager.timer }
}
