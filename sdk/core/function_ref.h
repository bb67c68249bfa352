// A borrowed callable, for parameters that are called before the function returns. Unlike std::function it allocates
// nothing and compiles to almost nothing.
#pragma once

#include <type_traits>
#include <utility>

namespace Vantor {

template <class Signature>
class FunctionRef;

template <class Result, class... Args>
class FunctionRef<Result(Args...)> {
public:
    template <class Callable>
        requires std::is_invocable_r_v<Result, const Callable&, Args...>
    FunctionRef(const Callable& callable)
        : _callable(&callable), _invoke([](const void* target, Args... args) -> Result {
              return (*static_cast<const Callable*>(target))(static_cast<Args&&>(args)...);
          }) {}

    Result operator()(Args... args) const { return _invoke(_callable, static_cast<Args&&>(args)...); }

private:
    const void* _callable;
    Result (*_invoke)(const void*, Args...);
};

} // namespace Vantor
