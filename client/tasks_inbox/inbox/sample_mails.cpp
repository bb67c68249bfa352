/*
 * Builds the sample mails from the player's config and clock and from the address where the sample
 * pages are served. Make puts them together in a fixed order: welcome, limited, the two surveys
 * when there is a web address, and the note. Plain mails come from one helper, which takes their
 * texts from a localization prefix, while the surveys are built in place. The two reward functions
 * are public, so that the promise in a mail and a payment made elsewhere can use the same amounts.
 */
#include "client/tasks_inbox/inbox/sample_mails.h"

#include "client/tasks_inbox/web/sample_web_host.h"
#include "logic/board/item_type.h"
#include "logic/board/merge_board_id.h"
#include "logic/config/shared_game_config.h"
#include "logic/mail/quillory_in_game_mail.h"
#include "logic/mail/survey_mail.h"
#include "logic/player/player_local_calendar.h"
#include "logic/player/player_model.h"
#include "logic/player/rewards/rewards.h"
#include "logic/player/wallet/currencies.h"

namespace Client::SampleMails {

using namespace GameLogic;

namespace {

constexpr int32_t WelcomeCoins = 50;
constexpr int32_t WelcomeDiamonds = 5;
constexpr int32_t LimitedDiamonds = 3;
constexpr int64_t LimitedDays = 3;
// An amount of diamonds: SurveyRewards puts it into a RewardDiamonds.
constexpr int32_t SurveyGems = 10;
// This and PersonalityDays are added as durations to the player's current time, whereas
// LimitedDays is added to a day number.
constexpr int64_t SurveyDays = 30;
constexpr int32_t PersonalityStartDiamonds = 2;
constexpr int32_t PersonalityFinishDiamonds = 15;
constexpr int64_t PersonalityDays = 14;

// The texts are looked up under `prefix`, so a new mail needs its own localization entries. The id
// is new on every call, also for the same prefix.
Shared<QuilloryInGameMail> General(const std::string& prefix, RewardList rewards, int64_t endDay, int32_t broadcast) {
    auto mail =
        MakeShared<QuilloryInGameMail>("", "", Nullable<RewardList>(std::move(rewards)), endDay, nullptr, broadcast);
    mail->UseLocalizationKeys(prefix);
    mail->Id = Vantor::VantGuid::New();
    return mail;
}

} // namespace

RewardList SurveyRewards() {
    return {MakeShared<RewardDiamonds>(SurveyGems, CurrencySource::Unknown)};
}

RewardList PersonalityCompletionRewards() {
    return {MakeShared<RewardDiamonds>(PersonalityFinishDiamonds, CurrencySource::Unknown)};
}

std::vector<Shared<const QuilloryMailContents>> Make(const PlayerModel& player, const std::string& webBase) {
    std::vector<Shared<const QuilloryMailContents>> mails;
    RewardList welcome{MakeShared<RewardCoins>(WelcomeCoins, CurrencySource::Unknown),
                       MakeShared<RewardDiamonds>(WelcomeDiamonds, CurrencySource::Unknown)};
    // The item joins the gift only when the config defines it. Otherwise the gift is 50 coins and
    // 5 diamonds.
    if (const ItemDefinition* energy = player.Config().LookupItem(ItemType::Energy_02)) {
        welcome.push_back(MakeShared<RewardItem>(MergeBoardId::Garage, *energy, 1, false, CurrencySource::Unknown));
    }
    mails.push_back(General("Mail_Welcome", std::move(welcome), 0, 1));

    // Days are counted in the player's local time: on local day 20000 the limited mail gets 20003
    // as its end day.
    const int64_t today = PlayerLocalCalendar::GetCurrentLocalDaySinceEpoch(player.CurrentLocalTime());
    mails.push_back(General("Mail_Limited", {MakeShared<RewardDiamonds>(LimitedDiamonds, CurrencySource::Unknown)},
                            today + LimitedDays, 2));

    // With a web address the result holds five mails, without one three.
    if (!webBase.empty()) {
        // `webBase` already ends in a slash, so the answers path is joined without its first
        // character.
        auto survey = MakeShared<SurveyInGameMail>(
            SurveyId, std::string(SampleWebHost::SurveyToken), webBase + "survey.html",
            webBase + std::string(SampleWebHost::AnswersPath).substr(1), std::string("Rewarding Survey"),
            player.CurrentTime() + Vantor::VantDuration::FromDays(SurveyDays), Nullable<RewardList>(SurveyRewards()),
            nullptr);
        survey->Id = Vantor::VantGuid::New();
        mails.push_back(survey);

        // Starting this survey promises 2 diamonds and finishing it 15, kept as two separate lists
        // so that a row can choose which one to show.
        auto personality = MakeShared<Traits12SurveyInGameMail>(
            nullptr, nullptr, nullptr, nullptr, webBase + "personality.html", PersonalitySurveyId,
            LanguageId::FromString("en"), player.CurrentTime() + Vantor::VantDuration::FromDays(PersonalityDays),
            Nullable<RewardList>(
                RewardList{MakeShared<RewardDiamonds>(PersonalityStartDiamonds, CurrencySource::Unknown)}),
            Nullable<RewardList>(PersonalityCompletionRewards()));
        // The inbox row shows the two excerpt texts.
        personality->ExcerptTopic = LocalizedString::FromLocalizationKey("Mail_Personality_Topic_Short");
        personality->FullTopic = LocalizedString::FromLocalizationKey("Mail_Personality_Topic_Long");
        personality->ExcerptContent = LocalizedString::FromLocalizationKey("Mail_Personality_Description_Short");
        personality->FullContent = LocalizedString::FromLocalizationKey("Mail_Personality_Description_Long");
        personality->Id = Vantor::VantGuid::New();
        mails.push_back(personality);
    }

    mails.push_back(General("Mail_Note", {}, 0, 3));
    return mails;
}

} // namespace Client::SampleMails
