// The sale badge of offer panes and of the shop's offer packs: a burst with a short text, or nothing.
#pragma once

#include <string>

#include "engine/graphics/label.h"
#include "engine/scene/component.h"
#include "logic/vocabulary.h"

namespace Client {

class SaleIndicator : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Label, saleText)

public:
    /// Hides the badge for an empty or missing id, and otherwise shows the id's text.
    void Toggle(const Vantor::Nullable<std::string>& localizationId);
    void Show(const std::string& content);
    void Hide();
};

} // namespace Client
