/*
 * Tracks surveys on the player and turns their rewards into mail. For surveys with a survey id,
 * answers and completion are kept in the player's Surveys, and the reward mail is built when the
 * server's action is constructed. The 12Traits surveys use a separate table keyed by broadcast id:
 * the start adds an entry, and the reward action needs that entry, completes it and builds its
 * mail while running. Both paths share MakeRewardMail.
 */
#include "logic/actions/social/survey_actions.h"

#include "logic/actions/action_codes.h"
#include "logic/analytics/mail_analytics.h"
#include "logic/mail/quillory_in_game_mail.h"
#include "logic/player/player_model.h"
#include "sdk/features/mail/mail_actions.h"
#include "sdk/serialization/table.h"
#include "sdk/serialization/value_ref.h"

namespace GameLogic {
namespace {

// A null reward list gives a mail with null attachments. In a list, each entry that is set is
// replaced by a clone, so the mail shares no reward object with the action that made it.
Shared<QuilloryInGameMail> MakeRewardMail(const std::string& localizationPrefix, const Nullable<RewardList>& rewards) {
    auto mail = MakeShared<QuilloryInGameMail>();
    mail->UseLocalizationKeys(localizationPrefix);
    mail->Attachments = rewards;
    if (!rewards) return mail;

    // A penalty changes as it is paid off, so each run of an action needs its own.
    for (Shared<const PlayerReward>& reward : *mail->Attachments) {
        // Null entries stay in the list as they are, since there is nothing to clone.
        if (reward) reward = DeepClone(*reward);
    }
    return mail;
}

} // namespace

VANT_CLASS(SurveyReady, "GameLogic.Player.Actions.Basic",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Basic::SurveyReady));

VantActionResult SurveyReady::Execute(PlayerModel& player, bool commit) const {
    // A plain counter: each committed run adds one, with no check for repeats.
    if (commit) ++player.Surveys->ReadyCount;
    return ActionResult::Success;
}

VANT_CLASS(SurveySubmit, "GameLogic.Player.Actions.Basic",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Basic::SurveySubmit),
    Member(1, SurveyId),
    Member(2, AnswerItems));

VantActionResult SurveySubmit::Execute(PlayerModel& player, bool commit) const {
    // An id that already has an entry is refused in a dry run as well, so a second submission
    // can't replace the first from here.
    if (player.Surveys->PlayerSurveyAnswers.ContainsKey(SurveyId)) return ActionResult::SurveyResultAlreadyAdded;
    if (commit) player.Surveys->RecordSubmission(SurveyId, AnswerItems);
    return ActionResult::Success;
}

VANT_CLASS(SurveyRewardAction, "GameLogic.Player.Actions.Server",
    Base(PlayerSynchronizedServerActionCore<PlayerModel>), TypeCode(QuilloryActionCodes::Server::SurveyRewardAction),
    Member(1, SurveyId),
    Member(2, RewardMail));

SurveyRewardAction::SurveyRewardAction(int32_t surveyId, const Nullable<RewardList>& rewards) : SurveyId(surveyId) {
    // Null and empty lists are treated alike: RewardMail stays null, and Execute then completes
    // the survey without a mail.
    if (!rewards.OrEmpty().empty()) RewardMail = MakeRewardMail("Surveys", rewards);
}

VantActionResult SurveyRewardAction::Execute(PlayerModel& player, bool commit) const {
    if (player.Surveys->IsCompleted(SurveyId)) return ActionResult::SurveyRewardAlreadyClaimed;
    // Marked before the mail is added, so the mail action's result doesn't decide whether the
    // survey counts as completed.
    if (commit) player.Surveys->MarkCompleted(SurveyId);

    const VantActionResult result =
        RewardMail ? PlayerAddMail(RewardMail, player.CurrentTime()).Execute(player, commit) : ActionResult::Success;
    player.Log.Info("Survey Results: Ack Received for Player {PlayerId} with Survey {SurveyId}", player.PlayerId,
                    SurveyId);
    return result;
}

VANT_CLASS(Traits12SurveyStarted, "GameLogic.Player.Actions.Basic",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Basic::Traits12SurveyStarted),
    Member(1, BroadcastId));

VantActionResult Traits12SurveyStarted::Execute(PlayerModel& player, bool commit) const {
    if (!commit) return ActionResult::Success;

    if (player.Completed12TraitsSurveys.ContainsKey(BroadcastId)) return ActionResult::Traits12SurveyAlreadyStarted;

    // Traits12CompletionRewardAction looks for this entry and fails without it, so the start has
    // to be committed first.
    player.Completed12TraitsSurveys.Add(BroadcastId, Traits12SurveyStatus{player.CurrentTime(), nullptr});
    player.SendAnalyticsEvent(AnalyticsEventTraits12SurveyStarted(player, BroadcastId));
    return ActionResult::Success;
}

VANT_CLASS(Traits12CompletionRewardAction, "GameLogic.Player.Actions.Server",
    Base(PlayerSynchronizedServerActionCore<PlayerModel>), TypeCode(QuilloryActionCodes::Server::Traits12CompletionRewardAction),
    Attribute(ModelActionExecuteFlags::FollowerSynchronized),
    Member(1, BroadcastId),
    Member(2, CompletionRewards),
    Member(3, ContentId),
    Member(4, SentAt));

// The id and time are fixed here and serialized as members, so each run of the action gives the
// mail the same values, which a clock reading inside Execute would not. ContentId is set in the
// body because it is declared before SentAt: members are initialized in declaration order, so an
// initializer would read SentAt too early.
Traits12CompletionRewardAction::Traits12CompletionRewardAction(int32_t broadcastId, Nullable<RewardList> rewards)
    : BroadcastId(broadcastId), CompletionRewards(std::move(rewards)), SentAt(VantTime::Now()) {
    ContentId = VantGuid::NewWithTime(SentAt.ToDateTime());
}

VantActionResult Traits12CompletionRewardAction::Execute(PlayerModel& player, bool commit) const {
    Traits12SurveyStatus* status = player.Completed12TraitsSurveys.TryGetValue(BroadcastId);
    if (!status) return VantActionResult::UnknownError;
    // A committed run sets Completed, which makes a repeat stop here and keeps the mail from being
    // added twice.
    if (status->Completed) return ActionResult::Traits12SurveyAlreadyCompleted;
    if (!commit) return ActionResult::Success;

    status->Completed = player.CurrentTime();
    player.SendAnalyticsEvent(AnalyticsEventTraits12SurveyCompleted(player, BroadcastId), /*force=*/true);
    // Placed after the completion is stored and reported, so a survey with an empty reward list
    // still counts as completed.
    if (CompletionRewards && CompletionRewards->empty()) return ActionResult::Success;

    const Shared<QuilloryInGameMail> mail = MakeRewardMail("12Traits", CompletionRewards);
    mail->Id = ContentId;
    mail->CreatedAt = SentAt;
    player.AddMailToInbox(mail, SentAt);
    return ActionResult::Success;
}

} // namespace GameLogic
