// Numbers as text, the same on every host. `Format` is the usual way in; its specifiers are interpreted here.
//
//   (none), G   the shortest text that reads back as the same number: 1.5, 1.52587890625E-05
//   Dn, Xn, xn  an integer in decimal or hexadecimal, padded with zeros to n digits
//   Fn, Nn      n decimals (2 unless given); N also groups thousands with ","
//   a picture   "0" is a digit always shown and "#" one shown if needed: "000", "0.0#", "#,##0", "0.0%"
//
// Halves round away from zero. A specifier that does not suit the number is a `FormatException`.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Vantor {

/// `byteWidth` decides how many digits a negative number has in hexadecimal.
std::string FormatSigned(int64_t value, size_t byteWidth, std::string_view specifier = {});
std::string FormatUnsigned(uint64_t value, std::string_view specifier = {});
std::string FormatFloat(float value, std::string_view specifier = {});
std::string FormatDouble(double value, std::string_view specifier = {});

} // namespace Vantor
