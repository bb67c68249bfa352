/*
 * Maps a popup's tag to the name of its template through a table fixed at compile time. The lookup
 * reads the table from the top and compares tags by value, so the order of the rows has no effect
 * on the result. A tag without a row gives an empty optional, which leaves the choice to the
 * caller.
 */
#include "client/ui/popups/popup_catalog.h"

#include <algorithm>

#include "client/ui/popups/menu_tags.h"

namespace Client::PopupCatalog {
namespace {

struct Entry {
    std::string_view Tag;
    std::string_view TemplateName;
};

constexpr Entry Entries[] = {
    // Messages.
    {MenuTags::genericPopupMenuTag, "generic_popup"},
    {MenuTags::templatePopupMenuTag, "template_popup"},

    // The house and the HUD.
    {MenuTags::playerLevelPopupMenuTag, "player_level_popup"},
    {MenuTags::endOfContentPopupMenuTag, "end_of_content_popup"},

    // The board.
    {MenuTags::boxItemInfoPopupMenuTag, "box_info_popup"},
    {MenuTags::buyMoreEnergyMenuTag, "buy_more_energy_popup"},
    {MenuTags::confirmationDialogTag, "confirmation_dialog_popup"},
    {MenuTags::inventoryPopupMenuTag, "inventory_popup"},
    {MenuTags::itemInfoPopupMenuTag, "item_info_popup"},
    {MenuTags::mergeResultConfirmationDialogTag, "merge_result_confirmation_dialog_popup"},
    {MenuTags::notEnoughSomethingPopupMenuTag, "not_enough_popup"},
};

// Counts the rows of each tag while compiling. A second row with the same tag would never be
// reached by the lookup, so it stops the build instead.
static_assert(std::ranges::all_of(Entries,
                                  [](Entry entry) { return std::ranges::count(Entries, entry.Tag, &Entry::Tag) == 1; }),
              "A tag is listed twice");

} // namespace

std::optional<std::string_view> TemplateNameOf(std::string_view tag) {
    const auto found = std::ranges::find(Entries, tag, &Entry::Tag);
    if (found == std::end(Entries)) return std::nullopt;
    return found->TemplateName;
}

} // namespace Client::PopupCatalog
