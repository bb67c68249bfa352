/*
 * Builds an item's picture path and skin name from its type and config row alone, without checking
 * that either exists.
 */
#include "client/board/items/item_art.h"

#include "logic/board/items/item_definition.h"

namespace Client::ItemArt {

QString PictureOf(GameLogic::ItemType itemType) {
    QString name;
    for (const QChar letter : QString::fromStdString(Vantor::EnumToString(itemType))) {
        // An underscore already in place is not doubled: `Box_Big` gives `box_big`, and `ABTest`
        // gives `a_b_test`.
        if (letter.isUpper() && !name.isEmpty() && !name.endsWith(u'_')) name += u'_';
        name += letter.toLower();
    }
    return "items/" + name;
}

std::string SkinNameOf(const GameLogic::ItemDefinition& item) {
    return item.SkinName.OrEmpty().empty() ? std::to_string(item.LevelNumber) : *item.SkinName;
}

} // namespace Client::ItemArt
