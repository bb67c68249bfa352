// The game's front of the customer-support chat: it installs the chat once, tells it who the player is, and hands
// every request the player's details, so that support staff see who asks and how the game stands.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace Client::HelpShiftWrapper {

// Where a request came from, as support sees it.
inline constexpr std::string_view SettingsContext = "settings";
inline constexpr std::string_view RatingsContext = "ratings";
inline constexpr std::string_view AccountDeleteConfirmContext = "account_delete_confirm";
inline constexpr std::string_view AccountDeleteScheduledContext = "account_delete_scheduled";
inline constexpr std::string_view ZelvaroLoginError = "zelvaro_login_error";
inline constexpr std::string_view SupportSceneContext = "support_scene";

/// The object that receives the chat's answers.
inline constexpr const char* ReceiverName = "HelpShiftReceiver";

using IssueFields = std::map<std::string, std::pair<std::string, std::string>>;

/// Only the first call does anything. Sets no language while none is active.
void Init();
bool IsInstalled();
/// Does nothing until the chat is installed, or while no language is active.
void RefreshLanguage();
/// The answer goes to the receiver. Does nothing until the chat is installed.
void RequestUnreadMessagesCount(bool fetchFromServer);
/// From the support screen a conversation opens, from anywhere else the questions, each in the game's language.
/// Installs the chat first.
void SubmitSaveFiles(bool fromSeparateSupportScene, std::string_view context, const IssueFields& extraFields = {});

/// The player's details; from the support screen only the note that the saves are broken.
std::map<std::string, std::string> GetOurConfigMap(bool fromSeparateSupportScene);
bool HasUsedRealMoney();
/// -1 without a player.
int GetLevel();
/// -1 without a player.
int GetAccountAgeInDays();

/// Forgets the installation, for a test that starts anew.
void ResetForTests();

} // namespace Client::HelpShiftWrapper
