// Readable text for any described value, and for what differs between two of them. The member marks `SizeOnly`,
// `Shorten`, `Hide` and `HideInDiff` of a table say how much of a member is shown.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <typeinfo>

#include "sdk/serialization/value_ref.h"

namespace Vantor {

namespace PrettyPrinter {

constexpr int32_t MaxDepth = 20;
/// Printing stops once a text is this long.
constexpr size_t MaxLength = 1024 * 1024;

/// One line.
std::string Compact(ValueView value);
/// A line for each member and element.
std::string Verbose(ValueView value);
/// Only the parts that differ, laid out as by Verbose; empty when the values print alike.
std::string Difference(ValueView a, ValueView b);

template <class T>
std::string Compact(const T& value) {
    return Compact(ValueView::Of(value));
}

template <class T>
std::string Verbose(const T& value) {
    return Verbose(ValueView::Of(value));
}

template <class A, class B>
std::string Difference(const A& a, const B& b) {
    return Difference(ValueView::Of(a), ValueView::Of(b));
}

template <class A, class B>
bool IsEqual(const A& a, const B& b) {
    return Compact(a) == Compact(b);
}

/// Replaces the text of all values of exactly one type. For start-up: other threads must not be printing.
void RegisterFormatter(const std::type_info& type, std::function<std::string(const void* value)> formatter);

template <class T, class Formatter>
void RegisterFormatter(Formatter formatter) {
    RegisterFormatter(typeid(T), [formatter](const void* value) { return formatter(*static_cast<const T*>(value)); });
}

} // namespace PrettyPrinter

/// A log argument that is printed only if the line is. It borrows the value.
struct PrettyPrintable {
    ValueView Value;
    bool IsVerbose;

    std::string ToString() const { return IsVerbose ? PrettyPrinter::Verbose(Value) : PrettyPrinter::Compact(Value); }
};

namespace PrettyPrint {

template <class T>
PrettyPrintable Compact(const T& value) {
    return {ValueView::Of(value), false};
}

template <class T>
PrettyPrintable Verbose(const T& value) {
    return {ValueView::Of(value), true};
}

} // namespace PrettyPrint
} // namespace Vantor
