// Cryptographic digests of a text's UTF-8 bytes, as lower-case hexadecimal digits.
#pragma once

#include <string>
#include <string_view>

namespace Vantor {

std::string ComputeSHA1(std::string_view text);
std::string ComputeSHA256(std::string_view text);
std::string ComputeMD5(std::string_view text);

} // namespace Vantor
