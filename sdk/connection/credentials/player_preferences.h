// What the SDK needs of the platform's store of small settings. It holds the auth token, so whatever implements this
// keeps its file readable by the owner only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Vantor {

class IPlayerPreferences {
public:
    virtual ~IPlayerPreferences() = default;

    virtual std::optional<std::string> TryGetString(std::string_view key) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void Save() = 0;
};

} // namespace Vantor
