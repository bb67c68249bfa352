// The tags by which the popup stack knows the game's popups. Story scripts and analytics use the values, so those that
// differ from their names stay as they are.
#pragma once

#include <string_view>

namespace Client::MenuTags {

// Names the string keys by which C++ code asks the popup stack for a popup. A caller hands a
// constant to `Open` or `FindMenuWithTag`, and its text, not its name, is the key in the stack's
// map of known popups. The map compares keys as plain strings, so a match is exact, down to case
// and ending. A wrong name fails to compile, while a wrong value builds and shows only when the
// popup is asked for. The views point at literals, which last as long as the program, so they can
// be kept without a copy.
inline constexpr std::string_view genericPopupMenuTag = "genericPopupMenu";
inline constexpr std::string_view mergeGoalsPopupMenuTag = "mergeGoalsPopupMenu";
inline constexpr std::string_view playerLevelPopupMenuTag = "playerLevelPopupMenu";
inline constexpr std::string_view itemInfoPopupMenuTag = "itemInfoPopupMenu";
inline constexpr std::string_view boxItemInfoPopupMenuTag = "boxItemInfoPopupMenu";
inline constexpr std::string_view notEnoughSomethingPopupMenuTag = "notEnoughSomethingPopupMenu";
// The value has a `Popup` that the name lacks, so search for both spellings when tracing where
// this popup is used.
inline constexpr std::string_view buyMoreEnergyMenuTag = "buyMoreEnergyPopupMenu";
inline constexpr std::string_view lockedAreaPopupMenuTag = "lockedAreaPopupMenu";
inline constexpr std::string_view endOfContentPopupMenuTag = "endOfContentPopupMenu";
inline constexpr std::string_view settingsPopupMenuTag = "settingsPopupMenu";
inline constexpr std::string_view toDoPopupMenuTag = "toDoPopupMenu";
inline constexpr std::string_view shopPopupMenuTag = "shopPopupMenu";
inline constexpr std::string_view inventoryPopupMenuTag = "inventoryPopupMenu";
inline constexpr std::string_view shopWarningOrErrorPopupMenuTag = "shopWarningOrErrorPopupMenu";
inline constexpr std::string_view notificationWhiteListPopupMenuTag = "notificationWhiteListPopupMenu";
inline constexpr std::string_view inboxPopupMenuTag = "inboxPopupMenu";
inline constexpr std::string_view inboxMessagePopupMenuTag = "inboxMessagePopupMenu";
// The value keeps the `Tag` ending that `inboxMessagePopupMenu` above does without. Cutting it to
// match would make a different key, and a popup registered under the old text would not be found
// by it.
inline constexpr std::string_view traits12inboxMessagePopupMenuTag = "traits12inboxMessagePopupMenuTag";
inline constexpr std::string_view eventCalendarPopupMenuTag = "eventCalendarPopupMenu";
inline constexpr std::string_view ratingPopupMenuTag = "ratingPopupMenu";
inline constexpr std::string_view feedbackPopupMenuTag = "feedbackPopupMenu";
inline constexpr std::string_view socialAuthConflictPopupMenuTag = "socialAuthConflictPopupMenu";
inline constexpr std::string_view socialAuthConfirmPopupMenuTag = "socialAuthConfirmPopupMenu";
inline constexpr std::string_view eventProgressPopupMenuTag = "eventProgressPopupMenuTag";
inline constexpr std::string_view chooseLanguagePopupMenuTag = "chooseLanguagePopupMenuTag";
inline constexpr std::string_view deleteMailPopupMenuTag = "deleteMailPopupMenuTag";
inline constexpr std::string_view welcomeOfferPopup = "welcomeOfferPopup";
// The value has a second `Shop`, so it cannot be rebuilt from the name.
inline constexpr std::string_view shopOffersPopupMenuTag = "shopOffersShopPopupMenu";
inline constexpr std::string_view dailyTasksPopupMenuTag = "dailyTasksPopupMenu";
// `message_popups.h` defines this constant and `genericPopupMenuTag` in the same namespace. They
// are inline variables, so their definitions must stay identical across the program: a value
// changed here has to change there too.
inline constexpr std::string_view templatePopupMenuTag = "templatePopupMenu";
inline constexpr std::string_view debugInhousePopupMenuTag = "debugInhousePopup";
inline constexpr std::string_view dailyTodoPopupMenuTag = "dailyTodoPopup";
inline constexpr std::string_view eventShopMenuTag = "eventShopPopup";
inline constexpr std::string_view decorationSelectionMenuTag = "decorationSelectionPopupMenu";
// The same text as `debugInhousePopupMenuTag`, so both names lead to one entry in the stack's map.
// Changing the value of one alone would split them into two keys.
inline constexpr std::string_view debugInhouseMenuTag = "debugInhousePopup";
inline constexpr std::string_view seasonalEventTeaseMenuTag = "seasonalEventTeasePopup";
inline constexpr std::string_view seasonalEventStartMenuTag = "seasonalEventStartPopup";
// This value and the next end in `MenuTag`, while `seasonalEventStartPopup` above ends in `Popup`,
// so a seasonal tag cannot be put together from a pattern.
inline constexpr std::string_view seasonalShopEventEndMenuTag = "seasonalShopEventEndMenuTag";
inline constexpr std::string_view seasonalBoardEventEndMenuTag = "seasonalBoardEventEndMenuTag";
inline constexpr std::string_view seasonalEventItemInfoMenuTag = "seasonalEventItemInfoPopup";
inline constexpr std::string_view acceptTermsMenuTag = "acceptTermsPopup";
inline constexpr std::string_view webViewMenuTag = "webViewPopup";
inline constexpr std::string_view confirmationDialogTag = "confirmationDialogPopup";
inline constexpr std::string_view shopOfferGroupsPopupMenuTag = "shopOfferGroupsPopup";
inline constexpr std::string_view seasonalEventIntroMenuTag = "seasonalEventIntroMenuTag";
inline constexpr std::string_view seasonalEventInfoTag = "seasonalEventInfoTag";
inline constexpr std::string_view seasonalEventExtendMenuTag = "seasonalEventExtendMenuTag";
inline constexpr std::string_view offerPopup = "offerPopup";
inline constexpr std::string_view accountDeleteConfirmPopup = "accountDeleteConfirmPopup";
inline constexpr std::string_view accountDeleteScheduledPopup = "accountDeleteScheduledPopup";
inline constexpr std::string_view seasonalEventRewardInfoPopup = "seasonalEventRewardInfoPopup";
inline constexpr std::string_view seasonalEventChestInfoPopup = "seasonalEventChestInfoPopup";
inline constexpr std::string_view seasonalEventRewardClaimPopup = "seasonalEventRewardClaimPopup";
inline constexpr std::string_view decorationInfoPopup = "decorationInfoPopup";
// The codex keys share a beginning but are compared whole, so `codexPopup` does not match
// `codexCategoryPopup`.
inline constexpr std::string_view codexPopup = "codexPopup";
inline constexpr std::string_view codexCategoryPopup = "codexCategoryPopup";
inline constexpr std::string_view codexCombinedPopup = "codexCombinedPopup";
inline constexpr std::string_view mergeResultConfirmationDialogTag = "mergeResultConfirmationDialogPopup";
inline constexpr std::string_view garageCleanupEventPopup = "garageCleanupEventPopup";
inline constexpr std::string_view garageCleanupInfoPopup = "garageCleanupInfoPopup";
// Name and value are the same here and in the next line, `Tag` included.
inline constexpr std::string_view authenticationPopupMenuTag = "authenticationPopupMenuTag";
inline constexpr std::string_view authenticationErrorPopupMenuTag = "authenticationErrorPopupMenuTag";

} // namespace Client::MenuTags
