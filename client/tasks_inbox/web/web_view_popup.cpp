/*
 * Drives one page from request to close. Opening puts the target in the menu state,
 * PopulateContent subscribes to it and waits for the menus to settle, and ShowWebview then hands
 * it to the shared web view and starts the load. Update keeps the page's margins, the spinner and
 * the bar in step on each frame. A close by the player goes to the target first and comes back
 * through the subscription, which pops the menu. The free functions at the end choose addresses
 * and open this popup for them.
 */
#include "client/tasks_inbox/web/web_view_popup.h"

#include "client/account/web_pages.h"
#include "client/app/session/vantor_client.h"
#include "client/tasks_inbox/tasks_inbox_popups.h"
#include "client/tasks_inbox/web/sample_web_host.h"
#include "client/tasks_inbox/web/web_view_global.h"
#include "client/ui/sound/audio_player.h"
#include "client/ui/texts/loc_man.h"
#include "engine/app/screen.h"
#include "engine/app/service.h"
#include "engine/platform/browser.h"
#include "engine/platform/desktop_support_chat.h"
#include "sdk/core/logging/clog.h"
#include "sdk/features/localization/localization_language.h"

namespace Client {

using namespace Engine;
using Vantor::CLog;

namespace {

// Progress must exceed this to count as full: at 99 the bar stays, at 100 its countdown to hiding
// begins.
constexpr int FullProgress = 99;
// Joined straight onto the base, so the base has to end with its own slash.
constexpr const char* NewsFeedAddress = "news.html";
/// Where the maker's privacy policy and terms are, which the sample game serves itself.
constexpr const char* MakersPagesAddress = "https://vellmoor.example/";

} // namespace

void ShowWebViewPopup(MenuController& menus, std::shared_ptr<IWebViewTarget> target) {
    if (!target) return;
    menus.Open(MenuTags::webViewMenuTag, WebViewPopupState{std::move(target)});
}

// Gives a general title until PopulateContent puts the target's own in its place.
void WebViewPopup::Awake() {
    _titleLabel->SetText(QString::fromStdString(LocMan::Get(TitleLoc)));
}

// A second call with the same target neither subscribes again nor restarts its load.
void WebViewPopup::PopulateContent() {
    const std::shared_ptr<IWebViewTarget> target = MenuState().WebViewTarget;
    if (!target || target == _target) return;

    _target = target;
    _titleLabel->SetText(QString::fromStdString(target->Title()));
    // A target that finishes after this popup has gone on to another page, or closed, must not close anything.
    const std::weak_ptr<IWebViewTarget> weak = target;
    // The handler is kept by the target's own event, so it holds the target weakly; a strong
    // pointer there would let the target keep itself alive. _target is set before this because the
    // handler compares against it.
    _completed = target->InteractionCompleted().Subscribe([this, weak] {
        const std::shared_ptr<IWebViewTarget> done = weak.lock();
        if (!done || done != _target || !HasMenuState()) return;
        // TryNavigateBack pops whichever menu is current, so a target that finishes while another
        // menu is open must not get that far.
        if (Menus().OpenMenuTag() != std::string(MenuTags::webViewMenuTag)) return;
        CLog::Log("[{0}] Closing web view [target={1}]", WebViewGlobal::LogTag, done->ToString());
        TryNavigateBack();
    });
    // Set before the wait, so that the spinner already turns while the menus are still moving.
    _state = LoadingState::Loading;
    StartRoutine([this, weak]() -> Routine {
        co_await WaitUntil([this] { return !Menus().IsInTransition(); });
        if (weak.lock() == _target) ShowWebview(FrameMargins());
    });
}

void WebViewPopup::OnShowFinished() {}

// The page lies over the window instead of being drawn within the popup, so it is taken away as
// soon as the popup starts to leave.
void WebViewPopup::OnHideStarted() {
    HideWebview();
}

// Without a target Update does nothing, and the same target can be populated afresh when it is
// shown again.
void WebViewPopup::DisposeContent() {
    _completed.Reset();
    _target.reset();
}

// Turns the frame's rectangle, measured in units from the bottom left, into pixel distances from
// each window edge. In a window of 10 by 20 units at 50 pixels per unit, a frame at (1, 2) of size
// 8 by 15 gives left 50, top (20 - 2 - 15) * 50 = 150, right 50 and bottom 100.
WebViewMargins WebViewPopup::FrameMargins() const {
    const Rect rect = WorldRect(_frame);
    const float perUnit = Screen::PixelsPerUnit();
    return {
        .Left = static_cast<int>(std::lround(rect.X * perUnit)),
        .Top = static_cast<int>(std::lround((Screen::Height() - rect.Y - rect.Height) * perUnit)),
        .Right = static_cast<int>(std::lround((Screen::Width() - rect.X - rect.Width) * perUnit)),
        .Bottom = static_cast<int>(std::lround(rect.Y * perUnit)),
    };
}

// Showing comes first because it calls off a release left pending by an earlier hide. Once
// _shownMargins is set, Update begins to follow the frame.
void WebViewPopup::ShowWebview(WebViewMargins margins) {
    CLog::Log("[{0}] Showing webview with [margins={1}]", WebViewGlobal::LogTag, margins.ToString());
    WebViewGlobal& web = *WebViewGlobal::Instance();
    web.SetVisible(true);
    web.SetMargins(margins);
    _shownMargins = margins;
    _state = LoadingState::Loading;
    web.StartLoading(_target, [this] { _state = LoadingState::Idle; });
}

// Clearing the margins stops Update from moving a page that is no longer shown. If there is no
// global web view, there is nothing to hide.
void WebViewPopup::HideWebview() {
    CLog::Log("[WEBVIEW] Hiding webview");
    _shownMargins.reset();
    if (WebViewGlobal* web = WebViewGlobal::Existing()) web->SetVisible(false);
}

void WebViewPopup::Update() {
    if (!_target) return;
    if (_state == LoadingState::Loading) {
        SetLocalRotation(_loadingElement,
                         LocalRotation(_loadingElement) - _loadingIndicatorRotationSpeed * Time::Delta());
    }
    SetActive(_loadingElement, _state == LoadingState::Loading);

    WebViewGlobal* web = WebViewGlobal::Existing();
    // The page lies over the frame in the window's pixels, which a resized window moves: it follows the frame.
    if (web && _shownMargins) {
        const WebViewMargins margins = FrameMargins();
        // Both sides are whole pixels, so the web view hears of a change only when the frame has
        // moved by a visible amount.
        if (margins != *_shownMargins) {
            _shownMargins = margins;
            web->SetMargins(margins);
        }
    }
    _lastProgress = web ? web->Progress() : 0;
    _progressBar->SetValue(static_cast<float>(_lastProgress) / 100.0f);
    // _checkTimer holds the last moment at which progress was not yet full. If that was 9.98 s and
    // the hide time is 0.15 s, the bar stays until about 10.13 s. The timer starts at the lowest
    // float, so a popup that finds progress full on its first update hides the bar at once.
    if (_lastProgress > FullProgress) {
        SetActive(_progressBar, Time::Now() - _checkTimer <= _progressBarHideTime);
    } else {
        _checkTimer = static_cast<float>(Time::Now());
        SetActive(_progressBar, true);
    }
}

// For the generic and news targets, Close raises InteractionCompleted, and the handler from
// PopulateContent then pops the menu.
void WebViewPopup::TellTargetOfClosing() {
    if (HasMenuState() && MenuState().WebViewTarget) MenuState().WebViewTarget->Close();
}

void WebViewPopup::CloseMenuButton() {
    TellTargetOfClosing();
}

void WebViewPopup::NegativeActionDone() {
    if (HasMenuState() && MenuState().WebViewTarget && !MenuState().WebViewTarget->ClosesOnTapBeside()) {
        return CLog::Log("[WEBVIEW] A tap beside the page does not close it [target={0}]",
                         MenuState().WebViewTarget->ToString());
    }
    TellTargetOfClosing();
}

// A request made during a transition is dropped, not kept for later, so a click while menus are
// moving pops nothing.
void WebViewPopup::TryNavigateBack() {
    if (Menus().IsInTransition()) return CLog::Log("[WEBVIEW] Received click before transition was completed!");

    AudioExtensions::Click(SharedAudioPlayer());
    Menus().PopMenuAndShowPrevious();
}

// Does nothing unless KEEP_FOR_DEBUG_BUILDS is defined.
void WebViewPopup::DEBUG_ShowNewsFeed() {
#ifdef KEEP_FOR_DEBUG_BUILDS
    if (MenuController* menus = MenuController::Instance()) ShowNewsFeed(*menus);
#endif
}

void ShowNewsFeed(MenuController& menus) {
    if (!VantorClient::PlayerModel()) return;
    const std::string base = SampleWeb::Base();
    if (base.empty()) return CLog::Warning("[WEBVIEW] The news feed has no address");
    ShowWebViewPopup(menus, std::make_shared<NewsFeedTarget>(base + NewsFeedAddress));
}

void ShowSupportPagesInGame(const std::string& base) {
    // The + 1 steps over the path's first character, because the base is joined without a
    // separator. An empty base is passed on as an empty string, not as a bare path.
    const std::string pages = base.empty() ? std::string() : base + (SampleWebHost::SupportPath + 1);
    Service<Support::DesktopSupportChat>().UsePages(pages, [](const std::string& address) {
        // The support screen after a failed start has no popups.
        MenuController* menus = MenuController::Instance();
        if (!menus) return Browser::TryOpen(QString::fromStdString(address));
        ShowWebViewPopup(*menus, std::make_shared<GenericWebViewTarget>(address, LocMan::Get("Settings_Support")));
        return true;
    });
}

void ShowMakersPagesInGame(const std::string& base) {
    if (base.empty()) return WebPages::ShowWith(nullptr);
    // Returns true only for the pages it opens itself. The rest of the address must be exactly
    // "privacy" or "terms", so a longer path or a query is turned down. With "terms" and the
    // language "en", the page ends in "terms/en". The language is read at each request, so a later
    // change of language takes effect.
    WebPages::ShowWith([base](const std::string& title, const std::string& address) {
        MenuController* menus = MenuController::Instance();
        const std::string folder = MakersPagesAddress;
        if (!menus || !address.starts_with(folder)) return false;
        const std::string page = address.substr(folder.size());
        if (page != "privacy" && page != "terms") return false;
        const Vantor::Shared<const Vantor::LocalizationLanguage> language = VantorClient::ActiveLanguage();
        const std::string code = language ? language->LanguageId.ToString() : "en";
        ShowWebViewPopup(*menus, std::make_shared<GenericWebViewTarget>(
                                     base + (SampleWebHost::LegalPath + 1) + page + "/" + code, title));
        return true;
    });
}

} // namespace Client
