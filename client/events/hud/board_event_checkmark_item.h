// Marks a template as the checkmark of a board event: the mark that stands on a board item which one of the event's
// tasks wants, in place of the standard one. The art library hands these out by the event's checkmark id.
#pragma once

#include "engine/scene/component.h"

namespace Client {

class BoardEventCheckmarkItem : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
};

} // namespace Client
