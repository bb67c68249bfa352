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
    // It keeps the standard's place as that moves or grows, as in a row whose cells change size once they are filled.
    const auto follow = [copy, from = &standard] {
        copy->setSize(from->size());
        copy->setPosition(from->position());
        copy->setScale(from->scale());
    };
    follow();
    for (const auto changed : {&QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::widthChanged,
                               &QQuickItem::heightChanged, &QQuickItem::scaleChanged}) {
        QObject::connect(&standard, changed, copy, follow);
    }
    return copy;
}

} // namespace Client
