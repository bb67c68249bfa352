// The header and the title that dress the shop for the board from which it was opened.
#pragma once

#include <optional>

#include "client/ui/art/art_file.h"
#include "engine/scene/component.h"
#include "logic/board/merge_board_id.h"

namespace Client {

/// Names of templates, by board.
struct UIShopThemingScriptableObject {
    explicit UIShopThemingScriptableObject(QAnyStringView assetName);

    ArtTable<QString> ShopHeaders;
    ArtTable<QString> ShopTitles;
};

class ThemingUtility : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The name of the library's file.
    ENGINE_PROPERTY(QString, shopThemes)

public:
    /// A board without a theme gets the garage's, with a warning. Null if that is missing too.
    Engine::Template* GetShopTitlePrefab(GameLogic::MergeBoardId boardId);
    Engine::Template* GetShopHeaderPrefab(GameLogic::MergeBoardId boardId);

private:
    const UIShopThemingScriptableObject& Themes();

    std::optional<UIShopThemingScriptableObject> _themes;
};

} // namespace Client
