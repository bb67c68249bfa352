// A type passed as an argument, so that argument-dependent lookup finds what was declared beside the type.
#pragma once

namespace Vantor {

template <class T>
struct TypeTag {};

} // namespace Vantor
