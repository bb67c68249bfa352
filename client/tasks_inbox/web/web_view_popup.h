// Frames the in-app web view with a title, a spinner while the page loads and a bar of its progress. It closes when
// its target says that it is done; closing by the player only tells the target.
#pragma once

#include <memory>
#include <optional>

#include "client/tasks_inbox/web/web_view_target.h"
#include "client/ui/popups/popup_base.h"
#include "engine/controls/slider.h"
#include "engine/graphics/label.h"
#include "engine/platform/web_view.h"

namespace Client {

struct WebViewPopupState {
    std::shared_ptr<IWebViewTarget> WebViewTarget;
};

class WebViewPopup : public PopupBase<WebViewPopupState> {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(QQuickItem, frame)
    ENGINE_REFERENCE(Engine::Label, titleLabel)
    ENGINE_REFERENCE(QQuickItem, loadingElement)
    ENGINE_REFERENCE(Engine::Slider, progressBar)
    ENGINE_PROPERTY(float, progressBarHideTime, 0.15f)
    ENGINE_PROPERTY(float, loadingIndicatorRotationSpeed, 2)

public:
    static constexpr const char* TitleLoc = "Surveys_Popup_Title";

    /// A developer action: the news feed, which no screen of the game opens.
    static void DEBUG_ShowNewsFeed();
    enum class LoadingState { Idle = 0, Loading = 1 };

    /// The close button and a tap beside the popup.
    Q_INVOKABLE void CloseMenuButton() override;
    Q_INVOKABLE void NegativeActionDone() override;
    void TryNavigateBack();

    LoadingState State() const { return _state; }
    /// The target whose page the popup shows, or null.
    const std::shared_ptr<IWebViewTarget>& Target() const { return _target; }

protected:
    void Awake() override;
    void PopulateContent() override;
    void DisposeContent() override;
    void OnShowFinished() override;
    void OnHideStarted() override;
    void Update() override;

private:
    void ShowWebview(Engine::WebViewMargins margins);
    void HideWebview();
    Engine::WebViewMargins FrameMargins() const;
    void TellTargetOfClosing();

    std::shared_ptr<IWebViewTarget> _target;
    Vantor::Subscription _completed;
    float _checkTimer = std::numeric_limits<float>::lowest();
    int _lastProgress = 0;
    LoadingState _state = LoadingState::Idle;
    /// Where the page lies while it is shown.
    std::optional<Engine::WebViewMargins> _shownMargins;
};

/// Opens the page of the target over what is shown.
void ShowWebViewPopup(MenuController& menus, std::shared_ptr<IWebViewTarget> target);
/// The sample game's news page. Nothing outside a session.
void ShowNewsFeed(MenuController& menus);
/// The desktop support chat's help and conversation from the sample pages at `base`, shown in this web view where a
/// popup can open and in the browser elsewhere. An empty base goes back to the support service's own pages.
void ShowSupportPagesInGame(const std::string& base);
/// The maker's privacy policy and terms from the sample pages at `base`, in the game's language and in this web view.
/// An empty base goes back to the browser.
void ShowMakersPagesInGame(const std::string& base);

} // namespace Client
