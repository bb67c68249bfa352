// The mails with which the sample game greets a new player: a welcome gift, a mail that runs out, a survey of the
// game's own, a personality survey of an outside service and a plain note.
#pragma once

#include <string>
#include <vector>

#include "logic/mail/mail_contents.h"
#include "logic/player/rewards/player_reward.h"

namespace Client::SampleMails {

inline constexpr int32_t SurveyId = 101;
inline constexpr int32_t PersonalitySurveyId = 102;

/// What answering the sample survey pays, by mail from the server.
GameLogic::RewardList SurveyRewards();
/// What finishing the personality survey pays, by mail from the server.
GameLogic::RewardList PersonalityCompletionRewards();

/// `webBase` is where the sample pages are served, ending in "/"; without one there is no survey.
std::vector<Vantor::Shared<const GameLogic::QuilloryMailContents>> Make(const GameLogic::PlayerModel& player,
                                                                        const std::string& webBase);

} // namespace Client::SampleMails
