// Which QML file the popup of each tag is made from. Each screen folder lists its own popups in a function of its
// own, `Register…Popups(PopupList&)`, beside which its `*_popups.h` declares the folder's tags (`MenuTags::…`), and
// `GamePopups` gathers those lists; a tag that is not listed is made from the template that its opener passes, or not
// at all. Story scripts and analytics use the tags' values, so those that differ from their names stay as they are.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "client/ui/qml_module.h"

namespace Client {

class PopupList {
public:
    /// The popups' QML files are found as the code of module `templates` finds them.
    explicit PopupList(const Engine::QmlModule& templates = Kit::Module()) : _templates(&templates) {}

    /// Throws `DuplicateKeyException` for a tag that is listed already.
    void Add(std::string_view tag, std::string_view templateName);
    std::optional<std::string_view> TemplateNameOf(std::string_view tag) const;

    const std::map<std::string, std::string, std::less<>>& Entries() const { return _entries; }
    const Engine::QmlModule& Templates() const { return *_templates; }

private:
    const Engine::QmlModule* _templates;
    std::map<std::string, std::string, std::less<>> _entries;
};

/// Every popup of the game. The kit knows no screen: the game's top folder gathers the list of each screen folder and
/// gives it through `LinkScreens`, and builds it as it sets up, so that a tag listed twice fails at the start.
const PopupList& GamePopups();

} // namespace Client
