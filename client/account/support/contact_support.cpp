#include "client/account/support/contact_support.h"

#include "client/account/support/help_shift_wrapper.h"
#include "client/app/session/sdk_host.h"
#include "client/ui/texts/loc_man.h"
#include "sdk/connection/credentials/credentials_store.h"

namespace Client {

void ContactSupport::Start() {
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
