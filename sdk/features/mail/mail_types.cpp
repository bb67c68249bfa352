/*
 * Start-up calls these two functions to make the mail contents, the inbox item, the actions and
 * the integration known to the SDK.
 */
#include "sdk/features/mail/mail_types.h"

#include "sdk/features/mail/in_game_mail_integration.h"
#include "sdk/features/mail/mail_actions.h"
#include "sdk/features/mail/simple_player_mail.h"
#include "sdk/serialization/type_list.h"

namespace Vantor {

void RegisterSdkMailTypes(TypeList& types) {
    types.Add<SimplePlayerMail, DefaultPlayerMailItem>();
    types.Add<PlayerAddMail, PlayerConsumeMail, PlayerDeleteMail, PlayerForceDeleteMail, PlayerToggleMailIsRead,
              PlayerDebugAddMailToSelf>();
}

// The name repeats `InGameMailIntegration::IntegrationName`, so a change to one must be made to
// the other too.
void AddSdkMailIntegrations(Integrations& integrations) {
    integrations.Add<InGameMailIntegration>("InGameMailIntegration");
}

} // namespace Vantor
