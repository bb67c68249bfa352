/*
 * Finds the title or header template for a board in two tables of template names. Both tables are
 * read from one art file on the first request and then kept, so a later change of the file's name
 * has no effect.
 */
#include "client/shop/popup/shop_theming.h"

#include "sdk/core/logging/engine_log.h"
#include "sdk/core/text/format.h"

namespace Client {

using namespace GameLogic;

namespace {

Engine::Template* Choose(const ArtTable<QString>& templates, MergeBoardId boardId, std::string_view piece) {
    QString name = LookUp(templates, boardId.ToString());
    // An empty name means that the board has no entry, so the garage's is looked up instead. The
    // warning is written at every such lookup, even when the garage has none either and the result
    // is null.
    if (name.isEmpty()) {
        EngineLog::Write(EngineLogType::Warning,
                         Format("Missing THEMING asset for: Shop: {0}, using FALLBACK asset: Garage", piece));
        name = LookUp(templates, MergeBoardId::Garage.ToString());
    }
    return name.isEmpty() ? nullptr : Engine::FindTemplate(name);
}

} // namespace

UIShopThemingScriptableObject::UIShopThemingScriptableObject(QAnyStringView assetName) {
    const ArtFile file(assetName);
    ShopHeaders = file.Names(u"shopThemes", u"mergeBoardID", u"header");
    ShopTitles = file.Names(u"shopThemes", u"mergeBoardID", u"title");
}

Engine::Template* ThemingUtility::GetShopTitlePrefab(MergeBoardId boardId) {
    return Choose(Themes().ShopTitles, boardId, "Title");
}

Engine::Template* ThemingUtility::GetShopHeaderPrefab(MergeBoardId boardId) {
    return Choose(Themes().ShopHeaders, boardId, "Header");
}

const UIShopThemingScriptableObject& ThemingUtility::Themes() {
    if (!_themes) _themes.emplace(_shopThemes);
    return *_themes;
}

} // namespace Client
