/*
 * Fills the inbox rows of page-opening mails and carries out their buttons. A survey, of either
 * kind, first passes through OpenWhenThePageAnswers, which sends a HEAD request from a routine on
 * the session; only on success is the opening recorded, the mail consumed and deleted, and the
 * page shown. A web-page mail skips that request and opens at once. The list of mails being opened
 * is shared by both kinds of survey and keeps a mail from being started twice. The personality row
 * itself only calls its callbacks, and StartTraits12Survey does the opening.
 */
#include "client/tasks_inbox/inbox/survey_inbox_items.h"

#include "client/analytics/analytics_collector.h"
#include "client/app/session/main_state_manager.h"
#include "client/app/session/static_action_executor.h"
#include "client/tasks_inbox/inbox/mail_analytics.h"
#include "client/tasks_inbox/web/sample_web_host.h"
#include "client/tasks_inbox/web/survey_target.h"
#include "client/tasks_inbox/web/web_view_popup.h"
#include "client/ui/popups/generic_popup.h"
#include "client/ui/popups/message_popups.h"
#include "client/ui/texts/loc_man.h"
#include "engine/platform/web_request.h"
#include "logic/actions/social/survey_actions.h"
#include "logic/mail/quillory_in_game_mail.h"
#include "logic/mail/survey_mail.h"
#include "logic/player/player_model.h"
#include "sdk/core/logging/clog.h"
#include "sdk/features/mail/mail_actions.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;

namespace {

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// The hint appears only for an amount above zero, while the indicator is set in either case.
void ShowPromised(const RewardList& rewards, RewardHint& hint, ItemIndicator& indicator) {
    const RewardExtensions::PromisedRewards promised = RewardExtensions::CheckRewards(rewards);
    const auto [amount, type] = RewardExtensions::HintArgs(promised);
    if (amount > 0) {
        SetActive(&hint, true);
        hint.ShowRewardHint(amount, type);
    } else {
        hint.Hide();
    }
    indicator.SetItem(RewardExtensions::IndicatorArgs(promised));
}

/// The mail leaves the inbox as its page opens, whatever becomes of the page.
void ConsumeAndDelete(const MailMessage& mail) {
    if (!MainStateManager::Instance()) return;
    // Consuming has to come first: both actions find the mail by its id, and deleting takes it out
    // of the inbox.
    StaticActionExecutor::Instance().ExecuteAction(Vantor::PlayerConsumeMail(mail->Id()));
    StaticActionExecutor::Instance().ExecuteAction(Vantor::PlayerDeleteMail(mail->Id()));
}

/// The mails whose survey page is being asked whether it answers: a second tap meanwhile opens nothing more.
std::vector<Vantor::VantGuid>& MailsBeingOpened() {
    // One list for the whole program, so the guard still holds when a row is destroyed and made
    // anew during the request.
    static std::vector<Vantor::VantGuid> mails;
    return mails;
}

/// Holds a mail among those being opened for as long as it lives, so that a check that ends in any way, with an
/// answer, an exception or its routine stopped, lets the mail be started again.
class OpeningMail {
public:
    explicit OpeningMail(Vantor::VantGuid id) : _id(id) { MailsBeingOpened().push_back(id); }
    ~OpeningMail() { std::erase(MailsBeingOpened(), _id); }
    // A copy would take the id off the list when the first of the two is destroyed, while the
    // other still stands for a running check.
    OpeningMail(const OpeningMail&) = delete;
    OpeningMail& operator=(const OpeningMail&) = delete;

private:
    Vantor::VantGuid _id;
};

void TellThePageDoesNotAnswer() {
    MenuController* menus = MenuController::Instance();
    if (!menus) return;
    menus->Open(MenuTags::genericPopupMenuTag,
                GenericPopupMenuState{.TitleText = LocMan::Get("Surveys_Popup_Title"),
                                      .DescriptionText = LocMan::Get("Surveys_Unreachable"),
                                      .ButtonText = LocMan::Get("ShopWarningOrError_Ok")});
}

/// A survey's page opens only once it has answered a request: until then the mail stays where it is and starting it
/// pays nothing. A page that does not answer is told to the player, and the mail waits for another try.
void OpenWhenThePageAnswers(const MailMessage& mail, const std::string& address, std::function<void()> open) {
    // The routine runs on the session and not on the row, so closing the inbox does not stop the
    // check.
    MainStateManager* session = MainStateManager::Instance().Get();
    if (!session || std::ranges::find(MailsBeingOpened(), mail->Id()) != MailsBeingOpened().end()) return;
    // The routine keeps the hold, and lets it go when it is destroyed, also when it is stopped or never starts.
    auto opening = std::make_shared<OpeningMail>(mail->Id());
    session->StartRoutine([opening, address, open = std::move(open)]() mutable -> Routine {
        const WebRequest head = WebRequest::Send({.Url = address, .Method = "HEAD"});
        co_await WaitUntil([head] { return head.IsDone(); });
        // The answer is in, so the hold ends here. No wait lies between this and `open`, so no tap
        // can come in before a successful opening has removed the mail. After a failure the player
        // can try again at once, even with the message still showing.
        opening.reset();
        const WebResult result = head.Result();
        if (result.Succeeded()) {
            open();
            co_return;
        }
        Vantor::CLog::Warning("[SURVEY] The survey's page does not answer [result={0}]", result.Error);
        TellThePageDoesNotAnswer();
    });
}

} // namespace

// `mail` is moved into the row, so the Initialize methods read `_message` after calling this.
void PageInboxItem::Hold(MailMessage mail, MenuController& menus) {
    _message = std::move(mail);
    _menuController = &menus;
    _dateLabel->SetText(InboxTexts::SentDate(*_message));
}

void SurveyInboxItem::Awake() {
    _titleText->SetText(Text(LocMan::Get(TitleLoc)));
    _descriptionText->SetText(Text(LocMan::Get(DescriptionLoc)));
    _labelButtonText->SetText(Text(LocMan::Get(ButtonLoc)));
}

void SurveyInboxItem::Initialize(MailMessage mail, MenuController& menus) {
    Hold(std::move(mail), menus);
    ShowPromised(_message->Rewards(), *_rewardHint, *_rewardIndicator);
}

void SurveyInboxItem::ShowSurvey() {
    // A tap before Initialize finds no mail and does nothing, as does one that the popup stack
    // refuses.
    if (!_message || !_menuController || _menuController->RefusesClick(this)) return;
    const Shared<const SurveyInGameMail> survey = _message->Contents().ShareAs<const SurveyInGameMail>();
    MainStateManager* session = MainStateManager::Instance().Get();
    if (!survey || !session) return;

    // The callback captures the mail and the survey, not the row, which may be gone by the time
    // the page answers.
    const MailMessage mail = _message;
    OpenWhenThePageAnswers(mail, SampleWeb::ServedAddress(survey->SurveyDataAddress.OrEmpty()), [mail, survey] {
        // Looked up again because the request may have taken many frames. If either is missing,
        // the callback returns before anything is consumed and the mail stays.
        MainStateManager* session = MainStateManager::Instance().Get();
        MenuController* menus = MenuController::Instance();
        if (!session || !menus) return;
        // The target may ask for a routine later on, so the session is tested at each such request
        // and nothing starts without it.
        const Ref<MainStateManager> runner(session);
        auto target =
            std::make_shared<SurveyTarget>(survey, session->PlayerModel(), [runner](std::function<Routine()> routine) {
                if (runner) runner->StartRoutine(std::move(routine));
            });
        MailAnalyticsExtensions::BroadcastMailOpened(Analytics(), *survey);
        ConsumeAndDelete(mail);
        ShowWebViewPopup(*menus, std::move(target));
    });
}

// Only the button's text is the same for all web-page mails; title and description are the mail's
// own and come from Initialize.
void WebViewInboxItem::Awake() {
    _labelButtonText->SetText(Text(LocMan::Get("Inbox_Read")));
    _titleText->SetText(QString());
    _descriptionText->SetText(QString());
}

void WebViewInboxItem::Initialize(MailMessage mail, MenuController& menus) {
    Hold(std::move(mail), menus);
    _titleText->SetText(Text(_message->TitleExcerpt().OrEmpty()));
    _descriptionText->SetText(Text(_message->BodyExcerpt().OrEmpty()));
}

// Unlike the surveys, this does not ask the page first: the mail is removed even if the page then
// fails to load.
void WebViewInboxItem::ShowWebPage() {
    if (!_message || !_menuController || _menuController->RefusesClick(this)) return;
    const auto* page = dynamic_cast<const WebViewMail*>(_message->Contents().Get());
    if (!page) return;

    auto target = std::make_shared<GenericWebViewTarget>(page->Url.OrEmpty(), _message->TitleExcerpt().OrEmpty());
    ConsumeAndDelete(_message);
    MailAnalyticsExtensions::BroadcastMailOpened(Analytics(), *page);
    ShowWebViewPopup(*_menuController, std::move(target));
}

void Traits12SurveyInboxItem::Initialize(MailMessage mail, const PlayerModel& player, MailAction onRead,
                                         MailAction onDelete) {
    _message = std::move(mail);
    _readCallback = std::move(onRead);
    _deleteCallback = std::move(onDelete);
    const auto* survey = dynamic_cast<const Traits12SurveyInGameMail*>(_message->Contents().Get());
    // The mail and both callbacks are already kept, so with other contents the buttons still work
    // and only the texts and rewards stay unfilled.
    if (!survey) return;

    _titleLabel->SetText(Text(LocMan::ToLocalizedDisplayText(survey->ExcerptTopic)));
    _bodyLabel->SetText(Text(LocMan::ToLocalizedDisplayText(survey->ExcerptContent)));
    _dateLabel->SetText(InboxTexts::SentDate(*_message));
    // A survey that ends in two days shows that time. At or past the end the difference is zero or
    // negative, and the whole time part is hidden.
    const Vantor::VantDuration left = survey->EndDate - player.CurrentTime();
    _timeLeftText->SetText(Text(LocMan::GetFormatted("Time_Left", LocMan::GetFormattedDeltaTime(left))));
    SetActive(_timeLeftParent, left.Milliseconds > 0);
    // With starting rewards of 2 diamonds and completing rewards of 15, the row shows the 15. It
    // shows the 2 when the preference is off or the completing list is null or empty.
    const bool completing =
        _preferDisplayCompleteRewards && survey->CompletingRewards && !survey->CompletingRewards->empty();
    ShowPromised(completing ? *survey->CompletingRewards : survey->StartingRewards.OrEmpty(), *_rewardHint,
                 *_rewardIndicator);
}

void Traits12SurveyInboxItem::ReadButtonClicked() {
    // The copy keeps the function alive during its own call, even if the callback replaces or
    // destroys the row's member.
    const MailAction read = _readCallback;
    if (read && _message) read(_message);
}

void StartTraits12Survey(const MailMessage& mail) {
    const auto* survey = mail ? dynamic_cast<const Traits12SurveyInGameMail*>(mail->Contents().Get()) : nullptr;
    MainStateManager* session = MainStateManager::Instance().Get();
    if (!survey || !session) return;

    // Worked out once, so the address that is asked and the one that is shown are the same.
    const std::string url = SampleWeb::ServedAddress(survey->Url.OrEmpty());
    // The page is shown in the game's own web view, where the sample game's pages are served.
    OpenWhenThePageAnswers(mail, url, [mail, url] {
        // The contents are cast again from the captured mail, which keeps them alive; a captured
        // raw pointer would not.
        const auto* survey = dynamic_cast<const Traits12SurveyInGameMail*>(mail->Contents().Get());
        MainStateManager* session = MainStateManager::Instance().Get();
        MenuController* menus = MenuController::Instance();
        if (!survey || !session || !menus) return;
        MailAnalyticsExtensions::Traits12SurveyOpened(Analytics(), *survey);
        // Title and broadcast id are read before the mail is removed, because the start action and
        // the popup need them afterwards.
        const std::string title = LocMan::ToLocalizedDisplayText(survey->ExcerptTopic);
        const int32_t broadcast = survey->BroadcastId();
        ConsumeAndDelete(mail);
        StaticActionExecutor::Instance().ExecuteAction(Traits12SurveyStarted(broadcast));
        ShowWebViewPopup(*menus, std::make_shared<GenericWebViewTarget>(url, title));
    });
}

void Traits12SurveyInboxItem::DeleteButtonClicked() {
    // Copied for the same reason as in ReadButtonClicked. Without a callback or a mail the tap
    // does nothing.
    const MailAction remove = _deleteCallback;
    if (remove && _message) remove(_message);
}

} // namespace Client
