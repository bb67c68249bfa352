// Components of a `Label`.
#pragma once

#include <map>
#include <string>

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace Client {

/// Opens the product's legal pages when their links in the text are clicked.
class LetterfoldLinkOpener : public Engine::Component, public Engine::IPointerHandler {
    Q_OBJECT
    QML_ELEMENT

public:
    /// From link id to address. A link that is not listed does nothing.
    static const std::map<QString, QString>& UrlMap();

    void OnPointerClick(const Engine::PointerEvent& event) override;
};

/// Shows the translation of a key: once, when it starts, or each time that it is enabled.
class LetterfoldLocHelper : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_PROPERTY(QString, localizationId)
    ENGINE_PROPERTY(bool, localizeOnEnable)

protected:
    void OnEnable() override;
    void Start() override;

private:
    void Localize();
};

} // namespace Client
