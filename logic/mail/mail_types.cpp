/*
 * Lists the game's mail and survey types for the SDK's type list, and adds the integration that
 * makes the inbox items.
 */
#include "logic/mail/mail_types.h"

#include "logic/mail/legacy_mail.h"
#include "logic/mail/quillory_in_game_mail.h"
#include "logic/mail/quillory_player_mail_item.h"
#include "logic/mail/survey_mail.h"
#include "logic/mail/surveys.h"
#include "sdk/serialization/type_list.h"

namespace GameLogic {

void RegisterMailTypes(TypeList& types) {
    types.Add<QuilloryInGameMail, WebViewMail, SurveyInGameMail, Traits12SurveyInGameMail, QuilloryPlayerMailItem>();
    // Legacy mails are listed beside the current ones; QuilloryPlayerMailItem::Migrate turns a
    // LegacyQuilloryInGameMail into an item of today.
    types.Add<LegacyQuilloryInGameMail, DeprecatedMailType1, DeprecatedMailType2, DeprecatedMailType4,
              DeprecatedMailType5, DeprecatedMailType6>();
    types.Add<Surveys, Traits12SurveyStatus>();
}

void AddMailIntegrations(Integrations& integrations) {
    integrations.Add<QuilloryInGameMailIntegration>("QuilloryInGameMailIntegration");
}

} // namespace GameLogic
