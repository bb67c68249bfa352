#include "sdk/core/exceptions.h"

#include <typeinfo>
#include <utility>

#include "sdk/core/text/type_name.h"

namespace Vantor {
namespace {

std::string Inspect(const std::exception_ptr& error, std::string (*describe)(const std::exception&)) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& caught) {
        return describe(caught);
    } catch (...) {
        return "Unknown exception";
    }
}

std::string DescribeCause(const Exception& error) {
    return error.InnerException() ? " ---> " + DescribeException(error.InnerException()) : "";
}

} // namespace

Exception::Exception() : Exception("An error occurred") {}

Exception::Exception(std::string message, std::exception_ptr inner)
    : _message(std::move(message)), _inner(std::move(inner)) {}

const char* Exception::what() const noexcept {
    return _message.c_str();
}

std::string_view Exception::TypeName() const noexcept {
    return "Exception";
}

std::string Exception::ToString() const {
    return std::string(TypeName()) + ": " + _message + DescribeCause(*this);
}

ArgumentException::ArgumentException(std::string message, std::string paramName)
    : Exception(std::move(message)), _paramName(std::move(paramName)) {}

std::string ArgumentException::ToString() const {
    return Exception::ToString() + (_paramName.empty() ? "" : " (parameter '" + _paramName + "')");
}

ArgumentNullException::ArgumentNullException(const std::string& paramName, std::string message)
    : ArgumentException(message.empty() ? "'" + paramName + "' must not be null" : std::move(message), paramName) {}

std::string ExceptionTypeName(const std::exception& error) {
    if (const auto* own = dynamic_cast<const Exception*>(&error)) return std::string(own->TypeName());
    return CppTypeName(typeid(error));
}

std::string ExceptionTypeName(const std::exception_ptr& error) {
    return Inspect(error, ExceptionTypeName);
}

std::string ExceptionMessage(const std::exception_ptr& error) {
    return Inspect(error, [](const std::exception& caught) { return std::string(caught.what()); });
}

std::string DescribeException(const std::exception& error) {
    if (const auto* own = dynamic_cast<const Exception*>(&error)) return own->ToString();
    return ExceptionTypeName(error) + ": " + error.what();
}

std::string DescribeException(const std::exception_ptr& error) {
    return Inspect(error, DescribeException);
}

} // namespace Vantor
