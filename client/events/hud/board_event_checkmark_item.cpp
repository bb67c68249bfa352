#include "client/events/hud/board_event_checkmark_item.h"

#include "client/events/hud/event_art_library.h"
#include "engine/graphics/picture.h"
#include "engine/scene/templates.h"

namespace Client {

using namespace Engine;

QQuickItem* BoardEventCheckmarkItem::InstantiateInPlaceOf(const EventPrefab& checkmark, const QQuickItem& standard,
                                                          QQuickItem* parent) {
    Template* source = FindTemplate(checkmark.Template);
    if (!source) return nullptr;

    QQuickItem* copy = Instantiate(source, parent);
    if (auto* picture = qobject_cast<Picture*>(copy); picture && !checkmark.Icon.isEmpty())
        picture->SetSource(checkmark.Icon);
    copy->setSize(standard.size());
    copy->setPosition(standard.position());
    copy->setScale(standard.scale());
    return copy;
}

} // namespace Client
