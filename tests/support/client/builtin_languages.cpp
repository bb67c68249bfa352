/*
 * Opens the store of shipped languages and switches the game's texts to one of them until the
 * object is destroyed.
 */
#include "tests/support/client/builtin_languages.h"

#include "client/app/session/sdk_host.h"
#include "client/app/session/vantor_client.h"
#include "client/ui/texts/loc_man.h"
#include "engine/platform/data_folder.h"
#include "sdk/core/files/file_system.h"

namespace Client {

BuiltinLanguages::BuiltinLanguages()
    : _store(Vantor::LogChannel::Empty(), Vantor::JoinPath(SdkEnvironment::Instance().BuiltinDataPath, "Localizations"),
             Engine::CacheFolder()) {
    _store.Open(Vantor::LocalizationStorageFormat::Binary);
}

BuiltinLanguages::~BuiltinLanguages() {
    // The chosen language is global state in LocMan and would outlast the test's loop. The active
    // one is looked up now, not remembered from construction.
    LocMan::UseLanguage(VantorClient::ActiveLanguage());
}

std::vector<Vantor::LanguageId> BuiltinLanguages::All() const {
    std::vector<Vantor::LanguageId> all;
    for (const Vantor::LanguageId language : _store.BuiltinLanguages().Keys()) all.push_back(language);
    return all;
}

void BuiltinLanguages::Use(Vantor::LanguageId language) const {
    LocMan::UseLanguage(_store.LoadBuiltin(language));
}

} // namespace Client
