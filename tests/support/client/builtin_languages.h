// The languages that the game ships its texts in, for a test that looks at a screen in each of them.
//
//     const BuiltinLanguages languages;
//     for (const Vantor::LanguageId language : languages.All()) {
//         languages.Use(language);
//         …
//     }
#pragma once

#include <string_view>
#include <vector>

#include "sdk/connection/localization/language_store.h"

namespace Client {

/// Opened on the game's own texts once a session has set its folders up. `Use` makes a language the texts' language,
/// as a choice in the settings would; the player's own comes back when this goes, also after a failed assertion.
class BuiltinLanguages {
public:
    BuiltinLanguages();
    ~BuiltinLanguages();
    BuiltinLanguages(const BuiltinLanguages&) = delete;
    BuiltinLanguages& operator=(const BuiltinLanguages&) = delete;

    /// In the order in which the game lists them.
    std::vector<Vantor::LanguageId> All() const;
    void Use(Vantor::LanguageId language) const;
    void Use(std::string_view language) const { Use(Vantor::LanguageId::FromString(language)); }

private:
    Vantor::LanguageStore _store;
};

} // namespace Client
