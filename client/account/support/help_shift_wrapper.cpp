/*
 * Installs the support chat once and opens it with data about the player attached. The shared
 * state holds the chat pointer, which is null until Init has run; language refreshes and
 * unread-count requests do nothing before that, while SubmitSaveFiles runs Init itself. The
 * attached data comes from the stored device credentials and from the player model, which is
 * looked up on each use because a session may be missing.
 */
#include "client/account/support/help_shift_wrapper.h"

#include <numeric>

#include "client/account/account_settings.h"
#include "client/account/support/help_shift_receiver.h"
#include "client/app/session/sdk_host.h"
#include "client/app/session/vantor_client.h"
#include "client/ui/texts/loc_common.h"
#include "client/ui/texts/loc_man.h"
#include "engine/app/service.h"
#include "engine/platform/support_chat.h"
#include "logic/player/player_identity.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/statistics.h"
#include "logic/player/wallet/wallet.h"
#include "sdk/connection/credentials/credentials_store.h"
#include "sdk/features/localization/localization_language.h"

namespace Client::HelpShiftWrapper {

using namespace Vantor;

namespace {

/// What outlives a test, kept with the application.
struct State {
    bool IsInited = false;
    Engine::Support::ISupportChat* Help = nullptr;
};

State& Current() {
    return Engine::Service<State>();
}

// Empty when no language is active, which lets the callers leave the chat's language as it is.
std::optional<std::string> ActiveLanguageId() {
    const Shared<const LocalizationLanguage> language = VantorClient::ActiveLanguage();
    if (!language) return std::nullopt;
    return language->LanguageId.ToString();
}

// Gives the language's English name, so the field reads the same whatever language the device
// uses. A detected language that is not in the table becomes "English".
std::string EnglishNameOfDetectedLanguage() {
    const GameLogic::LocalizationLanguageKelvane detected = LocMan::DetectLanguage();
    for (const LocCommon::LanguageConfig& config : LocCommon::LanguageConfigs) {
        if (config.Language == detected) return std::string(config.EnglishName);
    }
    return "English";
}

std::string Flag(bool on) {
    return on ? "true" : "false";
}

} // namespace

void Init() {
    State& state = Current();
    // Later calls return here, so the chat is installed once, and the login uses the credentials
    // that were stored at the time of the first call.
    if (state.IsInited) return;
    state.IsInited = true;

    // Points at the object that SupportChat returns by reference; the state does not own it.
    state.Help = &Engine::Support::SupportChat();
    // A support screen after a failed start may have no language yet.
    if (const auto language = ActiveLanguageId()) state.Help->SetLanguage(*language);
    state.Help->Install({AccountSettings::SupportApiKey, AccountSettings::SupportDomain, AccountSettings::SupportAppId},
                        HelpShiftReceiver::Callbacks());
    if (const auto credentials = DeviceCredentialsStore().TryGetCredentials().Credentials) {
        state.Help->LogIn(credentials->PlayerId.ToString());
    }
}

bool IsInstalled() {
    return Current().Help != nullptr;
}

void RefreshLanguage() {
    Engine::Support::ISupportChat* help = Current().Help;
    if (!help) return;
    if (const auto language = ActiveLanguageId()) help->SetLanguage(*language);
}

void RequestUnreadMessagesCount(bool fetchFromServer) {
    if (Engine::Support::ISupportChat* help = Current().Help) help->RequestUnreadMessagesCount(fetchFromServer);
}

void SubmitSaveFiles(bool fromSeparateSupportScene, std::string_view context, const IssueFields& extraFields) {
    // After Init the chat pointer is set, which is why the calls at the end of this function use
    // it without a null test.
    Init();
    // The chat may have been installed in another language than the game's now, whichever screen opens it.
    RefreshLanguage();

    Engine::Support::RequestConfig config;
    config.CustomPlayerData = GetOurConfigMap(fromSeparateSupportScene);
    // The caller's fields go in first and the standard ones are assigned over them, so an extra
    // field named "level" or "context" is replaced by the value computed here.
    config.CustomIssueFields = extraFields;
    config.CustomIssueFields["spender"] = {"b", Flag(HasUsedRealMoney())};
    config.CustomIssueFields["game_language"] = {"sl", EnglishNameOfDetectedLanguage()};
    config.CustomIssueFields["level"] = {"n", std::to_string(GetLevel())};
    config.CustomIssueFields["ageindays"] = {"n", std::to_string(GetAccountAgeInDays())};
    config.CustomIssueFields["context"] = {"sl", std::string(context)};

    if (fromSeparateSupportScene) {
        Current().Help->ShowConversation(config);
    } else {
        Current().Help->ShowFaqs(config);
    }
}

std::map<std::string, std::string> GetOurConfigMap(bool fromSeparateSupportScene) {
    // The separate support scene sends this fixed pair alone and returns before the credentials or
    // the player model are read.
    if (fromSeparateSupportScene) return {{"Game saves", "broken"}};

    std::map<std::string, std::string> data;
    if (const auto credentials = DeviceCredentialsStore().TryGetCredentials().Credentials) {
        data["Vantor Player ID"] = credentials->PlayerId.ToString();
        data["Vantor Device ID"] = credentials->DeviceId;
    }
    const Ptr<GameLogic::PlayerModel> player = VantorClient::PlayerModel();
    // Without a player model the map still carries the two ids, provided that credentials were
    // found.
    if (!player) return data;

    const std::vector<int64_t>& bought = player->Wallet->GetBoughtDiamonds();
    data["Association ID"] = player->PlayerIdentity->GetAssociationIdentifier();
    data["First session start"] = player->Statistics->GetFirstGameStartTime().ToString();
    data["Player level"] = std::to_string(GetLevel());
    data["Has used real money"] = Flag(HasUsedRealMoney());
    // The type of the start value is the type in which std::accumulate adds. A plain 0 would sum
    // in int and could overflow, while int64_t{0} keeps 64 bits. Purchases of 100 and 250 give
    // "350", and no purchases give "0".
    data["Bought diamonds total"] = std::to_string(std::accumulate(bought.begin(), bought.end(), int64_t{0}));
    data["Real money purchase count"] = std::to_string(player->InAppPurchaseHistory.size());
    data["Completed hotspot count"] = std::to_string(player->ProgressState->CountCompletedHotspots());
    return data;
}

bool HasUsedRealMoney() {
    const Ptr<GameLogic::PlayerModel> player = VantorClient::PlayerModel();
    if (!player) return false;
    // Either record is enough: bought diamonds in the wallet or an entry in the purchase history.
    // A missing player model gives the same false as a player who has bought nothing.
    return !player->Wallet->GetBoughtDiamonds().empty() || !player->InAppPurchaseHistory.empty();
}

int GetLevel() {
    const Ptr<GameLogic::PlayerModel> player = VantorClient::PlayerModel();
    // -1 stands for a level that cannot be known and is sent to support as "-1". ProgressState is
    // tested before PlayerLevel is called.
    return player && player->ProgressState ? player->PlayerLevel() : -1;
}

int GetAccountAgeInDays() {
    const Ptr<GameLogic::PlayerModel> player = VantorClient::PlayerModel();
    if (!player || !player->Statistics) return -1;
    const VantDuration age = player->CurrentTime() - player->Statistics->GetFirstGameStartTime();
    // Counts whole days elapsed, not calendar dates: 23 hours give 0 and 36 hours give 1. The -1
    // above marks an unknown age, so it differs from the 0 of a first day.
    return static_cast<int>(age.Milliseconds / VantDuration::MillisecondsPerDay);
}

void ResetForTests() {
    // Assigning a fresh State clears both the flag and the pointer, so the next Init installs the
    // chat again.
    Current() = {};
}

} // namespace Client::HelpShiftWrapper
