// An error about one value that came from outside, which knows that value.
#pragma once

#include <string>
#include <utility>

#include "sdk/core/exceptions.h"

namespace Vantor {

/// Tells which value from outside an error is about, such as a key that names nothing, so that whoever knows where the
/// value came from can point there: a sheet names the cell that holds it.
class IValueError {
public:
    virtual const std::string& Value() const noexcept = 0;

protected:
    ~IValueError() = default;
};

/// An error of the kind `Base` about one value: `throw ValueError<ArgumentException>(text, message)`.
template <class Base>
class ValueError final : public Base, public IValueError {
public:
    template <class... Arguments>
    explicit ValueError(std::string value, Arguments&&... arguments)
        : Base(std::forward<Arguments>(arguments)...), _value(std::move(value)) {}

    const std::string& Value() const noexcept override { return _value; }

private:
    std::string _value;
};

} // namespace Vantor
