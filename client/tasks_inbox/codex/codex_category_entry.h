// One category of the codex: its picture, name, how much of it is discovered and a red dot while something in it can
// be claimed. A category with nothing discovered shows only its silhouette and cannot be opened.
#pragma once

#include <functional>

#include "client/board/indicators/codex_indicators.h"
#include "client/ui/buttons/red_dot_indicator.h"
#include "client/ui/buttons/tweened_button.h"
#include "engine/controls/slider.h"
#include "engine/graphics/label.h"

namespace Client {

class CodexCategoryEntry : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Client::TweenedButton, button)
    ENGINE_REFERENCE(QQuickItem, discoveredCategory)
    ENGINE_REFERENCE(QQuickItem, undiscoveredCategory)
    ENGINE_REFERENCE(Client::SkeletonCodexCategoryIndicator, icon)
    ENGINE_REFERENCE(Client::SkeletonCodexCategoryIndicator, undiscoveredIcon)
    ENGINE_REFERENCE(Engine::Label, nameLabel)
    ENGINE_REFERENCE(Engine::Label, countLabel)
    ENGINE_OPTIONAL_REFERENCE(Engine::Slider, slider)
    ENGINE_REFERENCE(Client::RedDotIndicator, redDotIndicator)
    ENGINE_OPTIONAL_REFERENCE(QQuickItem, fullyDiscoveredCategoryIcon)

public:
    /// The category, and whether it slides in without a tween.
    using SelectCallback = std::function<void(Vantor::Ptr<const GameLogic::CodexCategoryInfo>, bool instant)>;

    /// Nothing for no category. Without a callback a tap opens the category's own popup.
    void Setup(Vantor::Ptr<const GameLogic::CodexCategoryInfo> category, SelectCallback selectCallback = {});
    Vantor::Ptr<const GameLogic::CodexCategoryInfo> Category() const { return _codexCategory; }

    /// The entry's tap: selects the category where a callback was given, else opens its popup.
    Q_INVOKABLE void Tapped();
    void OpenCategory();
    void SelectCategory();

private:
    Vantor::Ptr<const GameLogic::CodexCategoryInfo> _codexCategory;
    SelectCallback _onSelectCallback;
};

} // namespace Client
