#include "client/ui/popups/menu_controller.h"

#include "client/ui/links/surroundings.h"
#include "client/ui/popups/openers/message_openers.h"
#include "client/ui/popups/popup_list.h"
#include "client/ui/popups/screen_navigation.h"
#include "engine/app/application.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/platform/free_heap.h"
#include "engine/scene/type_name.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/logging/clog.h"
#include "sdk/core/logging/engine_log.h"

namespace Client {

using namespace Engine;
using Vantor::CLog;

namespace {

void WarnUnlessFound(bool mapCameraFound) {
    if (!mapCameraFound) {
        CLog::Warning("Cannot find MapCamera singleton, this OK in test scene, but not in Vellmoor scene");
    }
}

} // namespace

void MenuController::OnAwake() {
    for (const Ref<QQuickItem>& menu : _menus) {
        auto* section = RequireComponent<IMenuSection>(menu);
        AddSection(*section, section->MenuTag());
    }
    DisableBlockingLayer();
    _nextRestCheck = Time::Now() + RestCheckSeconds;
}

void MenuController::Open(std::string_view tag, AnyMenuState state, CurrentPopup current) {
    if (IMenuSection* section = FindMenuWithTag(tag)) PushAndShow(*section, current, std::move(state));
}

IMenuSection* MenuController::FindMenuWithTag(std::string_view tag, Template* dynamicPopup) {
    if (const auto known = _menuSections.find(tag); known != _menuSections.end()) {
        // One that the scene took away with it is made again.
        if (!known->second.Made || known->second.Root) return known->second.Section;
        _menuSections.erase(known);
    }

    const PopupList& popups = GamePopups();
    const auto templateName = popups.TemplateNameOf(tag);
    Template* source = templateName ? FindTemplate(popups.Templates(), *templateName) : dynamicPopup;
    if (!source) {
        CLog::Error("[MENU] Cannot find menu with [tag={0}]", tag);
        return nullptr;
    }
    QQuickItem* made = Instantiate(source, _popupContainer);
    return AddSection(*RequireComponent<IMenuSection>(made), std::string(tag), made);
}

IMenuSection* MenuController::AddSection(IMenuSection& section, std::string tag, QQuickItem* made) {
    if (!_menuSections.emplace(tag, KnownPopup{&section, made != nullptr, made, Time::Now()}).second) {
        throw Vantor::DuplicateKeyException(Vantor::Format("[MENU] Two popups have the [tag={0}]", tag));
    }
    section.Install(*this, std::move(tag));
    return &section;
}

void MenuController::PushAndShow(IMenuSection& section, CurrentPopup current, AnyMenuState state) {
    StartTransition();
    WarnUnlessFound(Surroundings::HoldMapCamera());
    Surroundings::DisableHotspotClicks();
    if (section.NeedsBlockingLayer()) EnableBlockingLayer();
    if (HasMenuOpen() && GetCurrentMenu()->HidesUnderPopupsAbove()) current = CurrentPopup::HidesFirst;

    if (current == CurrentPopup::StaysVisible || !HasMenuOpen()) {
        return MakeVisible(section, std::move(state), /*fadePanelBackground=*/true);
    }
    _callAfterMenuIsHidden = [this, &section, state = std::move(state)] {
        MakeVisible(section, state, /*fadePanelBackground=*/false);
    };
    GetCurrentMenu()->HideMenu(/*hideImmediately=*/true, /*fadePanelBackground=*/false);
}

void MenuController::MakeVisible(IMenuSection& section, AnyMenuState state, bool fadePanelBackground) {
    section.SetMenuState(state);
    NoteInUse(section);
    for (OpenPopup& below : _menuStack) below.StateWasReplaced |= below.Section == &section;
    _menuStack.push_back({&section, std::move(state)});

    BringToFront(section);
    // Told before the popup fills itself: what steps aside for a popup, such as the tutorial hand, must not take
    // away a hint that the popup's own content asks the story for.
    OnMenuVisibilityChange.Invoke(true);
    section.ShowMenu(/*showImmediately=*/false, fadePanelBackground);
    NotifyDirector();
}

void MenuController::BringToFront(const IMenuSection& section) {
    // Otherwise the buttons of a larger popup below could still be reached.
    if (section.NeedsBlockingLayer()) SetAsLastSibling(_blockingLayer);
    SetAsLastSibling(section.GetGameObject());
}

void MenuController::ShowAfterOtherMenusHaveBeenHidden(IMenuSection& section, AnyMenuState state, bool hideNavigation) {
    _queued = QueuedPopup{&section, std::move(state), hideNavigation};
}

bool MenuController::NavigateBack(const QObject* from) {
    if (RefusesClick(from)) return false;

    PopMenuAndShowPrevious();
    return true;
}

bool MenuController::CloseCurrentMenu(const QObject* from) {
    if (RefusesClick(from)) return false;

    PopMenu();
    return true;
}

void MenuController::PopMenuAndShowPrevious() {
    // Also over an empty stack, where no tween follows to clear it: the stack then stays in transition, refusing
    // clicks and the back key, until the next popup's tween completes.
    StartTransition();
    if (!HasMenuOpen()) return;

    _callAfterMenuIsHidden = [this] {
        if (HasMenuOpen()) {
            ShowCurrentAgain();
        } else {
            DoAfterLastMenuHasAnimatedAway();
        }
        NotifyDirector();
    };
    IMenuSection& closing = PopSection();
    closing.HideMenu(/*hideImmediately=*/false, /*fadePanelBackground=*/!HasMenuOpen());
}

void MenuController::PopMenu() {
    StartTransition();
    if (!HasMenuOpen()) return;

    PopSection().HideMenu(/*hideImmediately=*/false, /*fadePanelBackground=*/true);
    if (HasMenuOpen()) {
        BringToFront(*GetCurrentMenu());
    } else {
        DoAfterLastMenuHasAnimatedAway();
    }
    NotifyDirector();
}

IMenuSection& MenuController::PopSection() {
    IMenuSection& section = *GetCurrentMenu();
    _menuStack.pop_back();
    NoteInUse(section);
    return section;
}

void MenuController::ShowCurrentAgain() {
    OpenPopup& current = _menuStack.back();
    if (std::exchange(current.StateWasReplaced, false)) current.Section->SetMenuState(current.State);

    BringToFront(*current.Section);
    current.Section->ShowMenu(/*showImmediately=*/false, /*fadePanelBackground=*/false);
}

void MenuController::DoAfterLastMenuHasAnimatedAway() {
    WarnUnlessFound(Surroundings::ReleaseMapCamera());
    DisableBlockingLayer();
    OnMenuVisibilityChange.Invoke(false);
    // What the popups made while they showed is freed as they go, and leaves holes in the heap.
    _framesBeforeGivingBackMemory = FramesBeforeGivingBackMemory;
    ShowQueuedPopup();
    Surroundings::EnableHotspotClicks();
}

void MenuController::ShowQueuedPopup() {
    std::optional<QueuedPopup> queued = std::exchange(_queued, std::nullopt);
    if (!queued) return;

    auto* navigation = FindInScene<IScreenNavigation>();
    if (queued->HideNavigation && navigation) navigation->HideAllNavigationElements();
    PushAndShow(*queued->Section, CurrentPopup::HidesFirst, std::move(queued->State));
}

void MenuController::ForceCloseAllPopups() {
    // A popup that waited for another to hide, or for one above it to close, would come back over the emptied stack.
    _callAfterMenuIsHidden = nullptr;
    for (const auto& [tag, known] : _menuSections) {
        if (known.Made && !known.Root) continue;
        if (known.Section->HasMenuState())
            known.Section->HideMenu(/*hideImmediately=*/true, /*fadePanelBackground=*/true);
    }
    for (const OpenPopup& open : _menuStack) NoteInUse(*open.Section);
    _menuStack.clear();
    Surroundings::ReleaseMapCamera();
    DisableBlockingLayer();
    OnMenuVisibilityChange.Invoke(false);
    // Nothing else would let the markers take taps again while the map stays in view. Over the board they stay off
    // until it hides.
    const auto* navigation = FindInScene<IScreenNavigation>();
    if (!navigation || !navigation->BoardIsVisible()) Surroundings::EnableHotspotClicks();
}

IMenuSection* MenuController::GetCurrentMenu() const {
    return HasMenuOpen() ? _menuStack.back().Section : nullptr;
}

std::optional<std::string> MenuController::OpenMenuTag() const {
    if (!HasMenuOpen()) return std::nullopt;
    return GetCurrentMenu()->MenuTag();
}

bool MenuController::RefusesClick(const QObject* receiver) const {
    if (!_isInTransition) return false;

    CLog::Log("{0} received click before transition was completed!", ShortTypeName(typeid(*receiver)));
    return true;
}

void MenuController::CompleteTransition() {
    _isInTransition = false;
    // Taken out first: the step tells the director, who may open a popup and so store the next one.
    if (const auto step = std::exchange(_callAfterMenuIsHidden, nullptr)) step();
}

void MenuController::EnableBlockingLayer() {
    SetActive(_blockingLayer, true);
}

void MenuController::DisableBlockingLayer() {
    SetActive(_blockingLayer, false);
}

void MenuController::InputInBlockingLayer() {
    Vantor::EngineLog::Write(Vantor::EngineLogType::Log, "MenuController Blocking layer got input");
    if (HasMenuOpen()) GetCurrentMenu()->NegativeActionDone();
}

void MenuController::Update() {
    if (Input::BackKeyPressed()) HandleBackKey();
    ReleaseRestingPopups();
    if (_framesBeforeGivingBackMemory > 0 && --_framesBeforeGivingBackMemory == 0) FreeHeap::GiveBack();
}

void MenuController::ReleaseRestingPopups() {
    const double now = Time::Now();
    if (now < _nextRestCheck) return;
    _nextRestCheck = now + RestCheckSeconds;
    // A transition may still call on a popup that has left the stack: its hiding ends when the transition completes.
    if (_isInTransition || _callAfterMenuIsHidden) return;

    for (auto entry = _menuSections.begin(); entry != _menuSections.end();) {
        KnownPopup& known = entry->second;
        if (known.Made && IsInUse(*known.Section)) known.LastUsed = now;
        if (!known.Made || (known.Root && now - known.LastUsed < ReleaseAfterRestSeconds)) {
            ++entry;
            continue;
        }
        DestroyObject(known.Root);
        entry = _menuSections.erase(entry);
        // The thousands of small objects of a popup leave holes in the heap too.
        _framesBeforeGivingBackMemory = FramesBeforeGivingBackMemory;
    }
}

bool MenuController::IsInUse(const IMenuSection& section) const {
    if (_queued && _queued->Section == &section) return true;
    return std::ranges::any_of(_menuStack, [&](const OpenPopup& open) { return open.Section == &section; });
}

void MenuController::NoteInUse(const IMenuSection& section) {
    const auto known = _menuSections.find(section.MenuTag());
    if (known != _menuSections.end() && known->second.Section == &section) known->second.LastUsed = Time::Now();
}

void MenuController::HandleBackKey() {
    if (!_backButtonEnabled) return CLog::Log("Back button functionality disabled");
    if (_isInTransition) return;

    if (HasMenuOpen()) {
        if (GetCurrentMenu()->DoesSupportHardwareBackButton()) PopMenuAndShowPrevious();
        return;
    }
    if (!HasBackKey(Device::Current().Platform)) return;

    auto* navigation = FindInScene<IScreenNavigation>();
    if (navigation && navigation->BoardIsVisible()) return navigation->TransitionFromMergeGrid();
    // A phone's back key leaves the game from the house map as it leaves any other app. A desktop's escape key is the
    // one that closes everything else on the way out: it first steps out of a view of the map that has a button of its
    // own to leave it, such as the estate's plan, and then, as one press too many would end the game without a word,
    // asks.
    if (Device::Current().Platform == RuntimePlatform::Android) return Application::Instance().Quit();
    if (navigation && navigation->LeaveHouseMapView()) return;
    AskBeforeQuitting(*this);
}

void MenuController::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) Surroundings::EnableHotspotClicks();
}

void MenuController::NotifyDirector() const {
    if (_allowDirectorAccess) Surroundings::NotifyDirector();
}

} // namespace Client
