// Built with -fno-rtti (see tests/CMakeLists.txt), so that the class's virtual table has no type.
#include "tests/engine/scene/item_without_type_information.h"

#include <QQuickItem>

namespace Engine {
namespace {

class ItemWithoutTypeInformation final : public QQuickItem {
public:
    ItemWithoutTypeInformation() { setAcceptedMouseButtons(Qt::LeftButton); }
};

} // namespace

QQuickItem* MakeItemWithoutTypeInformation() {
    return new ItemWithoutTypeInformation;
}

} // namespace Engine
