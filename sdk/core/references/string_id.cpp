/*
 * Keeps one copy of each text per kind, so equal ids hold the same pointer. Lookup and insertion
 * happen under one lock, so two threads cannot add the same text separately.
 */
#include "sdk/core/references/string_id.h"

#include <algorithm>
#include <mutex>
#include <unordered_set>

#include "sdk/core/exceptions.h"
#include "sdk/core/text/collation.h"
#include "sdk/core/text/format.h"
#include "sdk/core/text/unicode.h"

namespace Vantor {
namespace {

// Being transparent, together with `std::equal_to<>`, lets `find` take a string_view without
// building a string.
struct TextHash : std::hash<std::string_view> {
    using is_transparent = void;
};

void Validate(std::string_view text, const char* kindName) {
    if (text.empty()) throw ArgumentException(Format("Empty string not accepted value for {0}", kindName), "value");

    // Non-ASCII text is rejected only further down, so this length is in UTF-16 units, not bytes.
    const auto length = static_cast<size_t>(Utf16Length(text));
    if (length > StringIdKind::MaxLength) {
        throw ArgumentException(
            Format("Value for {0} is too long (length={1}, max={2})", kindName, length, StringIdKind::MaxLength));
    }
    if (std::ranges::any_of(text, [](unsigned char c) { return c >= 0x80; })) {
        throw ArgumentException(Format("Invalid characters for {0}, only ASCII allowed: '{1}'", kindName, text));
    }
}

} // namespace

struct StringIdKind::Table {
    std::mutex Mutex;
    std::unordered_set<std::string, TextHash, std::equal_to<>> Texts;
};

StringIdKind::StringIdKind(const char* name, const char* typeNamespace)
    : _name(name), _namespace(typeNamespace), _table(std::make_unique<Table>()) {}

// Defined where `Table` is complete, which unique_ptr needs to delete it.
StringIdKind::~StringIdKind() = default;

const std::string* StringIdKind::Intern(std::string_view text) {
    const std::lock_guard lock(_table->Mutex);
    if (const auto found = _table->Texts.find(text); found != _table->Texts.end()) return &*found;

    // Only new texts are validated, since stored ones have already passed.
    Validate(text, _name);
    // Rehashing does not move the elements of an unordered_set, so addresses handed out stay valid
    // as it grows.
    return &*_table->Texts.emplace(text).first;
}

int StringIdKind::Compare(const std::string* a, const std::string* b) {
    if (a == b) return 0;
    if (!a || !b) return a ? 1 : -1;
    return CompareLinguistic(*a, *b);
}

} // namespace Vantor
