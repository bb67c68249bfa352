// How a partly filled picture is cut.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace Engine::Fill {
Q_NAMESPACE
QML_ELEMENT

enum class FillMethod {
    None,
    Horizontal, // from the left
    Vertical,   // from the bottom
    Radial,     // clockwise from the top
};
Q_ENUM_NS(FillMethod)

} // namespace Engine::Fill

namespace Engine {
using Fill::FillMethod;
}
