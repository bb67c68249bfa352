// The popup stack of a scene. It makes each popup when it is first needed and keeps it while it is in use, orders the
// hiding of one and the showing of the next, keeps input from what lies behind them, and answers the back key.
// `PopupStack` is its object.
#pragma once

#include <QPointer>
#include <functional>
#include <map>
#include <optional>
#include <string_view>

#include "client/app/singleton.h"
#include "client/ui/popups/menu_section.h"
#include "logic/player/story/scripted_event_context.h"
#include "sdk/core/events/event.h"

namespace Client {

/// What becomes of the current popup when another opens over it. It is shown again when that one closes.
enum class CurrentPopup { StaysVisible, HidesFirst };

constexpr CurrentPopup HideCurrentFirstIf(bool hide) {
    return hide ? CurrentPopup::HidesFirst : CurrentPopup::StaysVisible;
}

class MenuController : public Singleton<MenuController>, public GameLogic::ISharedMenuController {
    Q_OBJECT
    QML_ELEMENT
    /// Popups that the scene already holds. Each sets its own `menuTag`.
    ENGINE_REFERENCES(QQuickItem, menus)
    /// A child of the container, kept directly under the current popup.
    ENGINE_REFERENCE(QQuickItem, blockingLayer)
    ENGINE_REFERENCE(QQuickItem, popupContainer)
    ENGINE_PROPERTY(bool, allowDirectorAccess, true)

public:
    /// A popup that the stack made, and that has rested closed this long in the game's time, is released with what it
    /// holds; it is made again when it is next asked for. The scene's own popups stay.
    static constexpr double ReleaseAfterRestSeconds = 60;
    /// How often the stack looks for popups that rest.
    static constexpr double RestCheckSeconds = 5;
    /// Released popups are deleted at the end of the frame and their drawings at the next; what they held goes back to
    /// the system after that.
    static constexpr int FramesBeforeGivingBackMemory = 3;

    // Opening. None of these waits for a transition.

    /// Finds the popup and pushes it. Without such a popup it logs an error, and nothing opens.
    void Open(std::string_view tag, AnyMenuState state, CurrentPopup current = CurrentPopup::StaysVisible);
    /// A tag that neither the scene nor the game's popup lists know is made from `dynamicPopup`, which gives an event
    /// or an offer group an instance of its own. Null, with an error, when that is missing too. The popup is for
    /// opening at once: one that rests closed may be released, so nobody keeps the pointer.
    IMenuSection* FindMenuWithTag(std::string_view tag, Engine::Template* dynamicPopup = nullptr);
    void PushAndShow(IMenuSection& section, CurrentPopup current, AnyMenuState state);
    /// Queues one popup, in place of any other, for the next time that the last open popup closes.
    void ShowAfterOtherMenusHaveBeenHidden(IMenuSection& section, AnyMenuState state, bool hideNavigation);

    // Closing.

    /// `PopMenuAndShowPrevious` and `PopMenu` for a click, which `RefusesClick` may turn down.
    bool NavigateBack(const QObject* from);
    bool CloseCurrentMenu(const QObject* from);
    /// Both pops put the stack in transition first, even when it is empty.
    void PopMenuAndShowPrevious();
    /// Leaves the popup below as it is, and frees the screen without waiting for the tween.
    void PopMenu();
    /// Turns hotspot taps back on unless the board is in view, leaves the queued popup waiting, and does not tell the
    /// director. A popup that was on its way in behind a hiding one stays away too.
    void ForceCloseAllPopups();

    bool HasMenuOpen() const { return !_menuStack.empty(); }
    bool AnyPopupIsVisible() const override { return HasMenuOpen(); }
    /// Null, and nothing, while no popup is open.
    IMenuSection* GetCurrentMenu() const;
    std::optional<std::string> OpenMenuTag() const;

    // Transitions. Of two that overlap, the first to complete ends both.

    bool IsInTransition() const { return _isInTransition; }
    /// The first line of a click handler: true, with a line in the log, during a transition.
    bool RefusesClick(const QObject* receiver) const;
    void StartTransition() { _isInTransition = true; }
    void CompleteTransition();

    // Input.

    void EnableBlockingLayer();
    void DisableBlockingLayer();
    Q_INVOKABLE void InputInBlockingLayer();
    bool BackButtonEnabled() const { return _backButtonEnabled; }
    void SetBackButtonEnabled(bool enabled) { _backButtonEnabled = enabled; }

    /// True for every popup that opens, false when the last one has gone.
    Vantor::Event<bool> OnMenuVisibilityChange;

protected:
    void OnAwake() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    struct OpenPopup {
        IMenuSection* Section;
        /// Kept because the same popup may be opened again further up, with another state.
        AnyMenuState State;
        bool StateWasReplaced = false;
    };

    struct QueuedPopup {
        IMenuSection* Section;
        AnyMenuState State;
        bool HideNavigation;
    };

    struct KnownPopup {
        IMenuSection* Section;
        /// Whether the stack made the popup, and then the object that it made, which it may release.
        bool Made = false;
        QPointer<QQuickItem> Root;
        /// The game's time at which the popup was last seen open or waiting to open.
        double LastUsed = 0;
    };

    IMenuSection* AddSection(IMenuSection& section, std::string tag, QQuickItem* made = nullptr);
    void MakeVisible(IMenuSection& section, AnyMenuState state, bool fadePanelBackground);
    void BringToFront(const IMenuSection& section);
    IMenuSection& PopSection();
    void ShowCurrentAgain();
    void DoAfterLastMenuHasAnimatedAway();
    void ShowQueuedPopup();
    void HandleBackKey();
    void NotifyDirector() const;
    void ReleaseRestingPopups();
    bool IsInUse(const IMenuSection& section) const;
    void NoteInUse(const IMenuSection& section);

    std::map<std::string, KnownPopup, std::less<>> _menuSections;
    /// The current popup is the last.
    std::vector<OpenPopup> _menuStack;
    std::optional<QueuedPopup> _queued;
    std::function<void()> _callAfterMenuIsHidden;
    bool _isInTransition = false;
    bool _backButtonEnabled = true;
    double _nextRestCheck = 0;
    int _framesBeforeGivingBackMemory = 0;
};

} // namespace Client
