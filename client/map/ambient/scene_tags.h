// Scene objects found by their tag, as the map's markers are.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/lookup.h"

namespace Client {

/// The active objects of the scene whose tag is `tag`, in scene order.
std::vector<QQuickItem*> FindObjectsWithTag(std::string_view tag);

} // namespace Client
