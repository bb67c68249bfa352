/*
 * Sets up the support screen so that it can work when little of the game has loaded. Start first
 * makes sure that there are texts, because the labels read theirs from LocMan, then fills the
 * labels and initializes the support chat. The button opens a conversation through
 * HelpShiftWrapper.
 */
#include "client/account/support/contact_support.h"

#include "client/account/support/help_shift_wrapper.h"
#include "client/app/session/sdk_host.h"
#include "client/ui/texts/loc_man.h"
#include "engine/platform/data_folder.h"
#include "logic/config/language_codes.h"
#include "sdk/connection/credentials/credentials_store.h"
#include "sdk/connection/localization/language_store.h"
#include "sdk/core/files/file_system.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using namespace Vantor;

namespace {

/// A start that failed before any texts were loaded leaves the screen with the game's own, in the device's language
/// or else in English.
void UseBuiltinTextsIfNone() {
    // One key stands for the whole set: if the title exists, texts count as loaded and the
    // language in use is not replaced.
    if (LocMan::HasString("ContactSupportTitle")) return;
    try {
        LanguageStore store(LogChannel::Empty(), JoinPath(SdkEnvironment::Instance().BuiltinDataPath, "Localizations"),
                            Engine::CacheFolder());
        store.Open(LocalizationStorageFormat::Binary);
        for (const auto wanted : {LocMan::DetectLanguage(), GameLogic::LocalizationLanguageKelvane::English}) {
            const LanguageId language = LanguageId::FromString(GameLogic::LocToString::Stringify(wanted));
            // A language that is not built in, or that loads as null, passes the turn to the next
            // one, so an unsupported device language ends in English.
            if (!store.BuiltinLanguages().ContainsKey(language)) continue;
            if (Shared<const LocalizationLanguage> texts = store.LoadBuiltin(language)) {
                return LocMan::UseLanguage(std::move(texts));
            }
        }
    } catch (const std::exception& error) {
        // An exception ends here so that Start can still fill the labels and initialize the chat.
        CLog::Warning("The support screen has no texts: {0}", error.what());
    }
}

} // namespace

void ContactSupport::Start() {
    UseBuiltinTextsIfNone();
    _topic->SetText(LocMan::Get("ContactSupportTitle"));
    std::string description = LocMan::Get("ContactSupportDescription");
    if (const auto credentials = DeviceCredentialsStore().TryGetCredentials().Credentials) {
        description += " Player ID: " + credentials->PlayerId.ToString();
    }
    _description->SetText(description);
    _buttonText->SetText(LocMan::Get("ContactSupportButton"));
    HelpShiftWrapper::Init();
}

void ContactSupport::ContactSupportButtonClicked() {
    HelpShiftWrapper::SubmitSaveFiles(true, HelpShiftWrapper::SupportSceneContext);
}

} // namespace Client
