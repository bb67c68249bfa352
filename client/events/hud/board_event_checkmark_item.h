// Marks a template as the checkmark of a board event: the mark that stands on a board item which one of the event's
// tasks wants, in place of the standard one. The art library hands these out by the event's checkmark id; events share
// the template, each with a picture of its own.
#pragma once

#include "engine/scene/component.h"

namespace Client {

struct EventPrefab;

class BoardEventCheckmarkItem : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Makes the checkmark under `parent` with the size, place and scale of the standard mark and the entry's
    /// picture. The caller hides the standard mark. Null when the entry's template is gone.
    static QQuickItem* InstantiateInPlaceOf(const EventPrefab& checkmark, const QQuickItem& standard,
                                            QQuickItem* parent);
};

} // namespace Client
