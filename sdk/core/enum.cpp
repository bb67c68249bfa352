#include "sdk/core/enum.h"

#include <algorithm>
#include <charconv>
#include <unordered_map>

#include "sdk/core/exceptions.h"
#include "sdk/core/text/unicode.h"

namespace Vantor {
namespace {

using Entry = EnumTable::Entry;
using ValuesByName = std::unordered_map<std::string_view, int64_t>;

std::vector<std::string_view> SplitAtCommas(std::string_view text) {
    std::vector<std::string_view> pieces;
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(',', start), text.size());
        pieces.push_back(Trim(text.substr(start, end - start)));
        start = end + 1;
    }
    return pieces;
}

Nullable<int64_t> ParseInteger(std::string_view text, int base) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, base);
    if (error != std::errc() || stop != end) return nullptr;
    return value;
}

int64_t EvaluateOperand(std::string_view text, const ValuesByName& earlier) {
    if (const auto found = earlier.find(text); found != earlier.end()) return found->second;

    std::string digits(text.substr(0, text.find_first_of("uUlL")));
    std::erase(digits, '\'');
    const Nullable<int64_t> value = digits.starts_with("0x")   ? ParseInteger(digits.substr(2), 16)
                                    : digits.starts_with("0b") ? ParseInteger(digits.substr(2), 2)
                                                               : ParseInteger(digits, digits.starts_with('0') ? 8 : 10);
    if (!value) throw InvalidOperationException("Cannot evaluate the enumeration value '" + std::string(text) + "'");
    return *value;
}

/// Splits at the operator that binds least. The missing left operand of a sign is 0.
int64_t Evaluate(std::string_view text, const ValuesByName& earlier) {
    text = Trim(text);
    if (text.empty()) return 0;

    const auto left = [&](size_t end) { return Evaluate(text.substr(0, end), earlier); };
    const auto right = [&](size_t start) { return Evaluate(text.substr(start), earlier); };
    if (const size_t at = text.rfind('|'); at != text.npos) return left(at) | right(at + 1);
    if (const size_t at = text.rfind("<<"); at != text.npos) return left(at) << right(at + 2);
    if (const size_t at = text.find_last_of("+-"); at != text.npos) {
        return text[at] == '+' ? left(at) + right(at + 1) : left(at) - right(at + 1);
    }
    return EvaluateOperand(text, earlier);
}

std::vector<Entry> ParseEntries(std::string_view list, bool isFlags) {
    std::vector<Entry> entries;
    ValuesByName earlier;
    int64_t value = -1;
    for (const std::string_view item : SplitAtCommas(list)) {
        if (item.empty()) continue;

        const size_t equals = item.find('=');
        value = equals == item.npos ? value + 1 : Evaluate(item.substr(equals + 1), earlier);
        if (isFlags) value = static_cast<int32_t>(value); // the highest flag is the sign bit
        entries.push_back({Trim(item.substr(0, equals)), value});
        earlier.emplace(entries.back().Name, value);
    }
    return entries;
}

uint64_t BitsOf(const Entry& entry) {
    return static_cast<uint64_t>(entry.Value);
}

} // namespace

EnumTable::EnumTable(const char* name, const char* typeNamespace, bool isFlags, const char* entries)
    : _name(name),
      _namespace(typeNamespace),
      _isFlags(isFlags),
      _entries(ParseEntries(entries, isFlags)),
      _byValue(_entries),
      _byName(_entries) {
    std::stable_sort(_byValue.begin(), _byValue.end(),
                     [](const Entry& a, const Entry& b) { return BitsOf(a) < BitsOf(b); });
    std::ranges::sort(_byName, {}, &Entry::Name);
}

const Entry* EnumTable::FindByValue(int64_t value) const {
    const auto found = std::ranges::lower_bound(_byValue, static_cast<uint64_t>(value), {}, BitsOf);
    return found != _byValue.end() && found->Value == value ? &*found : nullptr;
}

const Entry* EnumTable::FindByName(std::string_view name, bool ignoreCase) const {
    const auto exact = std::ranges::lower_bound(_byName, name, {}, &Entry::Name);
    if (exact != _byName.end() && exact->Name == name) return &*exact;
    if (!ignoreCase) return nullptr;

    const auto loose = std::ranges::find_if(_entries, [&](const Entry& e) { return EqualsIgnoreCase(e.Name, name); });
    return loose != _entries.end() ? &*loose : nullptr;
}

std::string EnumTable::ToString(int64_t value) const {
    if (const Entry* entry = FindByValue(value)) return std::string(entry->Name);
    if (!_isFlags) return std::to_string(value);
    return JoinFlagNames(value).ValueOr(std::to_string(value));
}

Nullable<std::string> EnumTable::JoinFlagNames(int64_t value) const {
    // Largest first, so that an entry which combines others stands for them.
    std::string names;
    for (auto entry = _byValue.rbegin(); entry != _byValue.rend(); ++entry) {
        if (entry->Value == 0 || (value & entry->Value) != entry->Value) continue;
        names.insert(0, std::string(entry->Name) + (names.empty() ? "" : ", "));
        value &= ~entry->Value;
    }
    if (value != 0 || names.empty()) return nullptr;
    return names;
}

Nullable<int64_t> EnumTable::TryParse(std::string_view text, bool ignoreCase) const {
    text = Trim(text);
    if (const Nullable<int64_t> number = ParseInteger(text.substr(text.starts_with('+') ? 1 : 0), 10)) return number;

    int64_t value = 0;
    for (const std::string_view name : SplitAtCommas(text)) {
        const Entry* entry = FindByName(name, ignoreCase);
        if (!entry) return nullptr;
        value |= entry->Value;
    }
    return value;
}

int64_t EnumTable::Parse(std::string_view text, bool ignoreCase) const {
    const Nullable<int64_t> value = TryParse(text, ignoreCase);
    if (!value) throw ArgumentException("Requested value '" + std::string(text) + "' was not found.");
    return *value;
}

} // namespace Vantor
