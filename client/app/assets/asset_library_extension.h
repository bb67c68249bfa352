// What a library of templates falls back on when it has no entry for a key: the first of its fallbacks of the kind
// asked for, with a warning, or nothing, with an error.
#pragma once

#include <algorithm>
#include <ranges>
#include <string>
#include <string_view>

#include "engine/scene/templates.h"
#include "engine/scene/type_name.h"
#include "sdk/core/logging/clog.h"

namespace Client::AssetLibraryExtension {

/// The first of the fallbacks for which `isOfKind` holds, or null. `kind` names what was asked for in the log.
template <std::ranges::contiguous_range TFallbacks, class TIsOfKind>
const std::ranges::range_value_t<TFallbacks>* FindFallback(const TFallbacks& fallbacks, TIsOfKind&& isOfKind,
                                                           std::string_view logTag, std::string_view kind) {
    const auto fallback = std::ranges::find_if(fallbacks, isOfKind);
    if (fallback == std::ranges::end(fallbacks)) {
        Vantor::CLog::Error("[{0}]: [type={1}] fallback not found, either fix the entries or add a potential fallback",
                            logTag, kind);
        return nullptr;
    }
    Vantor::CLog::Warning("[{0}]: no entry was found, use fallback of [type={1}]", logTag, kind);
    return &*fallback;
}

/// The first of the fallbacks that makes a `T`.
template <class T>
Engine::Template* GetFallbackPrefab(const Engine::RefList<Engine::Template>& fallbacks, std::string_view logTag) {
    const Engine::Ref<Engine::Template>* fallback = FindFallback(
        fallbacks, [](Engine::Template* candidate) { return candidate && Engine::TemplateHasComponent<T>(candidate); },
        logTag, Engine::FullTypeName(typeid(T)));
    return fallback ? static_cast<Engine::Template*>(*fallback) : nullptr;
}

} // namespace Client::AssetLibraryExtension
