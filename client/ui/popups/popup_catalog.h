// Which QML file the popup of each tag is made from.
#pragma once

#include <optional>
#include <string_view>

namespace Client::PopupCatalog {

std::optional<std::string_view> TemplateNameOf(std::string_view tag);

} // namespace Client::PopupCatalog
