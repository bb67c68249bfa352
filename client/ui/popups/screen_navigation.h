// What the popup stack asks of the screens behind it. The stack finds the component that implements this in its scene;
// the start scene has none.
#pragma once

namespace Client {

class IScreenNavigation {
public:
    virtual ~IScreenNavigation() = default;

    virtual bool BoardIsVisible() const = 0;
    virtual void TransitionFromMergeGrid() = 0;
    virtual void HideAllNavigationElements() = 0;
    /// Leaves a view of the house map that has a button of its own to leave it, such as the estate's plan, for the
    /// plain map. False when the house map shows no such view.
    virtual bool LeaveHouseMapView() = 0;
};

} // namespace Client
