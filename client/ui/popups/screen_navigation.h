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
};

} // namespace Client
