// A title and a description that fade from one content to the next.
#pragma once

#include <string>

#include "client/ui/transitions/animated_text.h"

namespace Client {

class IPanelContent {
public:
    virtual ~IPanelContent() = default;
    virtual std::string Title() const = 0;
    virtual std::string Description() const = 0;
};

class NoContent final : public IPanelContent {
public:
    std::string Title() const override { return {}; }
    std::string Description() const override { return {}; }
};

/// Offers to take back a sale.
class UndoContent final : public IPanelContent {
public:
    explicit UndoContent(bool commonItem);

    std::string Title() const override;
    std::string Description() const override { return _description; }

private:
    std::string _description;
};

class BoardItemInfoPanel : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Client::AnimatedText, titleText)
    ENGINE_REFERENCE(Client::AnimatedText, descriptionText)

public:
    void UpdateInfoPanel(const IPanelContent& content);
};

} // namespace Client
