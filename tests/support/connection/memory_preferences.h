// Player preferences that live in memory only.
#pragma once

#include <map>

#include "sdk/connection/credentials/player_preferences.h"

namespace Vantor {

class MemoryPreferences final : public IPlayerPreferences {
public:
    // The transparent comparator lets `find` take a `string_view` without building a string.
    std::map<std::string, std::string, std::less<>> Values;

    std::optional<std::string> TryGetString(std::string_view key) const override {
        const auto entry = Values.find(key);
        // A stored empty string is still found; only a missing key gives `nullopt`.
        return entry == Values.end() ? std::nullopt : std::optional(entry->second);
    }
    void SetString(std::string_view key, std::string_view value) override { Values[std::string(key)] = value; }
    // Deleting a key that is not there does nothing.
    void DeleteKey(std::string_view key) override { Values.erase(std::string(key)); }
    void Save() override {}
};

} // namespace Vantor
