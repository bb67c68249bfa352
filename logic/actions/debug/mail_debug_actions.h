// The developers' ways to fill the inbox.
#pragma once

#include "logic/actions/player_action.h"
#include "logic/mail/survey_mail.h"

namespace GameLogic {

/// Nine mails that show what the inbox can hold. An item that the config lacks is left out.
struct AddDebugPlayerMails final : PlayerAction {
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(AddDebugPlayerMails);

/// A mail that takes coins away.
struct AddDebugRemoveResources final : PlayerAction {
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(AddDebugRemoveResources);

struct AddSurveyMailAction final : PlayerAction {
    Shared<const SurveyInGameMail> SurveyMessage;

    AddSurveyMailAction() = default;
    explicit AddSurveyMailAction(Shared<const SurveyInGameMail> surveyMessage)
        : SurveyMessage(std::move(surveyMessage)) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(AddSurveyMailAction);

} // namespace GameLogic
