// A popup as the popup stack sees it.
#pragma once

#include <any>
#include <string>

class QQuickItem;

namespace Client {

class MenuController;

/// The inputs of one opening of a popup: a plain struct of the type that this popup takes.
using AnyMenuState = std::any;

class IMenuSection {
public:
    virtual ~IMenuSection() = default;

    /// Called once, before anything else: tells the popup its stack and its tag, and leaves it closed.
    virtual void Install(MenuController& stack, std::string tag) = 0;
    virtual const std::string& MenuTag() const = 0;
    virtual QQuickItem* GetGameObject() const = 0;

    /// Throws `InvalidCastException` for the state of another popup.
    virtual void SetMenuState(const AnyMenuState& state) = 0;
    virtual bool HasMenuState() const = 0;

    /// Each starts a transition on the stack, and completes it in a later frame.
    virtual void ShowMenu(bool showImmediately, bool fadePanelBackground) = 0;
    virtual void HideMenu(bool hideImmediately, bool fadePanelBackground) = 0;

    /// The player declined, for instance by tapping beside the popup.
    virtual void NegativeActionDone() = 0;
    virtual bool NeedsBlockingLayer() const = 0;
    virtual bool DoesSupportHardwareBackButton() const = 0;
    /// Hidden whenever another popup opens over it, and shown again when that one closes, whatever the opener asked.
    virtual bool HidesUnderPopupsAbove() const { return false; }
};

} // namespace Client
