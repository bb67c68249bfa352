/*
 * Fills and reads the map from popup tags to template names. A tag can be added once; a second
 * attempt throws and leaves the first entry as it was.
 */
#include "client/ui/popups/popup_list.h"

#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"

namespace Client {

void PopupList::Add(std::string_view tag, std::string_view templateName) {
    if (!_entries.emplace(tag, templateName).second) {
        throw Vantor::DuplicateKeyException(Vantor::Format("[MENU] Two popups are listed for [tag={0}]", tag));
    }
}

std::optional<std::string_view> PopupList::TemplateNameOf(std::string_view tag) const {
    const auto found = _entries.find(tag);
    if (found == _entries.end()) return std::nullopt;
    // The view points into the string that the map holds, so it must not outlive the list.
    return found->second;
}

} // namespace Client
