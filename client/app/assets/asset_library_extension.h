// What a library of templates falls back on when it has no entry for a key.
#pragma once

#include <string_view>

#include "engine/scene/templates.h"
#include "engine/scene/type_name.h"
#include "sdk/core/logging/clog.h"

namespace Client::AssetLibraryExtension {

/// The first of the fallbacks that makes a `T`, with a warning; or null, with an error.
template <class T>
Engine::Template* GetFallbackPrefab(const Engine::RefList<Engine::Template>& fallbacks, std::string_view logTag) {
    const std::string type = Engine::FullTypeName(typeid(T));
    for (Engine::Template* fallback : fallbacks) {
        if (!fallback || !Engine::TemplateHasComponent<T>(fallback)) continue;

        Vantor::CLog::Warning("[{0}]: no entry was found, use fallback of [type={1}]", logTag, type);
        return fallback;
    }
    Vantor::CLog::Error("[{0}]: [type={1}] fallback not found, either fix the entries or add a potential fallback",
                        logTag, type);
    return nullptr;
}

} // namespace Client::AssetLibraryExtension
