// An item of a class built without run-time type information, as the browser's own items are.
#pragma once

class QQuickItem;

namespace Engine {

/// Owned by the caller. It takes left presses, as the browser's page does.
QQuickItem* MakeItemWithoutTypeInformation();

} // namespace Engine
