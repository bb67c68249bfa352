// Short descriptions of everyday network failures, which would otherwise fill the log with their full texts.
#pragma once

#include <exception>
#include <optional>
#include <string>

namespace Vantor {

/// For exceptions that offer their own short description.
class IHasMinimalErrorDescription {
public:
    virtual ~IHasMinimalErrorDescription() = default;
    virtual std::string MinimalDescription() const = 0;
};

namespace NetworkErrorLoggingUtil {

/// The summary, or the full text when there is none.
std::string GetMinimalDescription(const std::exception_ptr& error);
std::optional<std::string> TrySummarizeException(const std::exception_ptr& error);

} // namespace NetworkErrorLoggingUtil
} // namespace Vantor
