/*
 * Opens the page behind a clicked link of a label, and gives a label its text by key. Both
 * components work on the `Label` of their own object, which must be there.
 */
#include "client/ui/layout/label_helpers.h"

#include "engine/graphics/label.h"
#include "engine/platform/browser.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using namespace Engine;

const std::map<QString, QString>& LetterfoldLinkOpener::UrlMap() {
    static const std::map<QString, QString> urlMap{
        {"toslink", "https://vellmoor.example/terms"},
        {"pplink", "https://vellmoor.example/privacy"},
    };
    return urlMap;
}

void LetterfoldLinkOpener::OnPointerClick(const PointerEvent& event) {
    // The event's position is in world coordinates, so it is converted to this item's own before
    // the label is asked.
    const QString link = RequireComponent<Label>(this)->LinkAt(WorldToItem(this, event.Position));
    if (const auto found = UrlMap().find(link); found != UrlMap().end()) Browser::Open(found->second);
}

void LetterfoldLocHelper::OnEnable() {
    if (_localizeOnEnable) Localize();
}

void LetterfoldLocHelper::Start() {
    // `OnEnable` and `Start` test the flag in opposite ways, so only one of them ever sets the
    // text for a given setting.
    if (!_localizeOnEnable) Localize();
}

void LetterfoldLocHelper::Localize() {
    if (_localizationId.isEmpty()) Vantor::CLog::Error("{0} has empty localizationId !", NameOf(this));
    RequireComponent<Label>(this)->SetTextKey(_localizationId);
}

} // namespace Client
