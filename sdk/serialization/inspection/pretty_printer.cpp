/*
 * Renders described values as text and reports how two of them differ. LeafText decides for both
 * tasks whether a value is printed in one piece; otherwise Printer descends into its parts, or
 * Differ walks the parts of both values in step. Depth limits the recursion, and the marks of a
 * member travel down with its value. Formatters registered for a C++ type are shared by all calls
 * and come before the rules for strings, collections and objects.
 */
#include "sdk/serialization/inspection/pretty_printer.h"

#include <algorithm>
#include <typeindex>

#include "sdk/core/collections/ordered_dictionary.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"
#include "sdk/core/text/unicode.h"

namespace Vantor::PrettyPrinter {
namespace {

constexpr int32_t ShortenedLength = 24;

using Formatter = std::function<std::string(const void*)>;

// A local static exists from its first use on, so a formatter can be registered even from the
// initializer of another static.
OrderedDictionary<std::type_index, Formatter>& Formatters() {
    static OrderedDictionary<std::type_index, Formatter> formatters;
    return formatters;
}

std::string Indent(int32_t depth) {
    return std::string(2 * static_cast<size_t>(depth), ' ');
}

// Nested values leave blank lines behind: Close ends with a line break and PrintPart adds its own.
// Carriage returns go first. Blank lines inside a printed text are dropped as well.
std::string WithoutEmptyLines(std::string text) {
    std::erase(text, '\r');
    std::string kept;
    for (std::string_view rest = text; !rest.empty();) {
        // Takes one line with its line break, or the whole rest if there is none. For "ab\ncd" the
        // lines are "ab\n" and then "cd", where npos is cut to 1 and the length becomes 2. The
        // rest is never empty here, so size() - 1 does not wrap.
        const std::string_view line = rest.substr(0, std::min(rest.find('\n'), rest.size() - 1) + 1);
        if (!line.ends_with('\n') || !IsBlank(line)) kept += line;
        rest.remove_prefix(line.size());
    }
    return kept;
}

/// Properties first, then fields.
std::vector<const MemberInfo*> PrintedMembers(const TypeInfo& type) {
    std::vector<const MemberInfo*> members;
    for (const MemberInfo& member : type.Members) {
        if (member.IsPublic() && !member.Has(MemberMarks::Hide)) members.push_back(&member);
    }
    // A stable partition keeps the order of declaration within each group, with inherited members
    // first.
    std::ranges::stable_partition(members, &MemberInfo::IsProperty);
    return members;
}

/// Null when the object is better shown by its members.
Nullable<std::string> OwnText(ValueView object) {
    const TypeInfo& type = object.Type();
    // A record without a printed member would come out as empty braces, so its own text is used if
    // it has one. Classes are shown by their members even if they have a text.
    const bool isOpaqueRecord = type.Kind == TypeKind::Record && PrintedMembers(type).empty();
    if (!type.ToText || (type.Kind != TypeKind::Struct && !isOpaqueRecord)) return nullptr;
    try {
        return object.ToString();
    } catch (const ArgumentOutOfRangeException&) {
        // A time beyond the calendar, which is how "never" is often stored, must not cost the whole report.
        return nullptr;
    }
}

/// The text of an unwrapped value that is printed in one piece; null for one that is printed part by part.
Nullable<std::string> LeafText(ValueView value, MemberMarks marks, int32_t depth) {
    const TypeInfo& type = value.Type();
    // A config item inside another value is shown as its key alone. At depth 0 it is what the
    // caller asked for and is printed in full.
    if (type.IsGameConfigData() && depth > 0) return value.ConfigKey().ToString();
    if (const Formatter* formatter = type.CppType ? Formatters().TryGetValue(*type.CppType) : nullptr) {
        return (*formatter)(value.Address());
    }

    if (type.Kind == TypeKind::String && HasFlag(marks, MemberMarks::Shorten)) {
        const std::string_view shown = Utf16Prefix(value.AsText(), ShortenedLength);
        // The dots appear only if something was cut off.
        return std::string(shown) + (shown.size() < value.AsText().size() ? "..." : "");
    }
    if (type.Kind == TypeKind::Bytes || type.IsSequence() || type.IsDictionary()) {
        // Comes before SizeOnly, so an empty list reads "[]" and not "0 elems".
        if (value.Count() == 0) return type.IsDictionary() ? "{}" : "[]";
        if (type.Kind == TypeKind::Bytes) return Format("{0} bytes", value.Count());
        if (HasFlag(marks, MemberMarks::SizeOnly)) return Format("{0} elems", value.Count());
        return nullptr;
    }
    if (type.IsObject()) return OwnText(value);
    return value.ToString();
}

// Collects the output of one call in a single string, with a line for each part when verbose and
// all parts in a row otherwise.
class Printer {
public:
    static std::string Text(ValueView value, bool isVerbose, int32_t depth = 0, MemberMarks marks = MemberMarks::None) {
        Printer printer(isVerbose);
        printer.Print(value, marks, depth);
        return std::move(printer._text);
    }

private:
    explicit Printer(bool isVerbose) : _isVerbose(isVerbose) {}

    // Tested before a piece is added, not after, so the last piece may carry the text past
    // MaxLength. Whatever follows is dropped, closing brackets included.
    bool IsFull() const { return _text.size() >= MaxLength; }

    void Append(std::string_view text) {
        if (!IsFull()) _text += text;
    }

    void Print(ValueView wrapped, MemberMarks marks, int32_t depth) {
        // Keeps a large model from being walked further down once no more output can be added.
        if (IsFull()) return;
        // Null is shown as such even for a sensitive member. Any other sensitive value stops at
        // the next check, before a formatter or its parts are reached.
        if (wrapped.IsNull()) return Append("null");
        // A secret such as a session token is never written into a log or a report.
        if (HasFlag(marks, MemberMarks::Sensitive)) return Append("XXX");
        if (depth > MaxDepth) return Append("<recursed too deep>");

        const ValueView value = wrapped.Unwrap();
        // A null result means that the value has parts to print, which the lines below do by kind.
        if (const Nullable<std::string> text = LeafText(value, marks, depth)) return Append(*text);
        if (value.Type().IsSequence()) return PrintSequence(value, depth);
        if (value.Type().IsDictionary()) return PrintDictionary(value, depth);
        PrintObject(value, depth);
    }

    void PrintSequence(ValueView sequence, int32_t depth) {
        Append(_isVerbose ? "[\n" : "[ ");
        size_t index = 0;
        sequence.ForEachElement([&](ValueView element) {
            // The compact form of a list with 1 and 2 is `[ [0]=1, [1]=2]`. Elements get no marks;
            // those of the member were applied to the list as a whole.
            PrintPart(index, Format("[{0}]", index), _isVerbose ? " = " : "=", element, MemberMarks::None, depth);
            ++index;
        });
        Close("]", depth);
    }

    void PrintDictionary(ValueView dictionary, int32_t depth) {
        Append(_isVerbose ? "{\n" : "{ ");
        size_t index = 0;
        dictionary.ForEachEntry([&](ValueView key, ValueView value) {
            // The key goes through a printer of its own in compact form, so that it stays a
            // one-line label even in verbose output.
            PrintPart(index++, Text(key, false, depth + 1), ": ", value, MemberMarks::None, depth);
        });
        Close("}", depth);
    }

    void PrintObject(ValueView object, int32_t depth) {
        Append(object.Type().Name);
        Append(_isVerbose ? " {\n" : "{ ");
        size_t index = 0;
        for (const MemberInfo* member : PrintedMembers(object.Type())) {
            object.VisitMember(*member, [&](ValueView value) {
                // Passing the marks here is what makes Shorten, SizeOnly and Sensitive take effect
                // on the member's value.
                PrintPart(index++, member->Name, _isVerbose ? " = " : "=", value, member->Marks, depth);
            });
        }
        Close("}", depth);
    }

    void PrintPart(size_t index, std::string_view label, std::string_view sign, ValueView value, MemberMarks marks,
                   int32_t depth) {
        if (_isVerbose) Append(Indent(depth + 1));
        if (!_isVerbose && index > 0) Append(", ");
        Append(label);
        Append(sign);
        Print(value, marks, depth + 1);
        if (_isVerbose) Append("\n");
    }

    void Close(std::string_view bracket, int32_t depth) {
        Append(_isVerbose ? Format("{0}{1}\n", Indent(depth), bracket) : std::string(bracket));
    }

    bool _isVerbose;
    std::string _text;
};

// The difference is found by walking both values, not by comparing their texts, which would hide whatever lies beyond
// MaxLength in a large model.

constexpr const char* OnlyInSecond = "(null vs <entry>)";
constexpr const char* OnlyInFirst = "(<entry> vs null)";

std::string Differ(ValueView a, ValueView b, MemberMarks marks, int32_t depth);

/// The elements of a list of bool exist only while they are being visited.
ValueView Lasting(ValueView element) {
    // The array is static, so a view of one of its entries stays valid after the visit has ended.
    static constexpr bool Bools[] = {false, true};
    return element.Kind() == TypeKind::Bool ? ValueView::Of(Bools[element.AsInteger()]) : element;
}

/// The elements of a sequence, or the values of a dictionary, under the labels that introduce their lines.
OrderedDictionary<std::string, ValueView> LabelledParts(ValueView collection, int32_t depth) {
    OrderedDictionary<std::string, ValueView> parts;
    if (collection.Type().IsSequence()) {
        // Count() is read before the element is added, so the labels run from [0] upwards.
        collection.ForEachElement(
            [&](ValueView element) { parts.Add(Format("[{0}] = ", parts.Count()), Lasting(element)); });
        return parts;
    }
    // Keys that print as a, b and a again get the labels "a: ", "b: " and "a [2]: ".
    collection.ForEachEntry([&](ValueView key, ValueView value) {
        const std::string keyText = Printer::Text(key, false, depth + 1);
        // Distinct keys may print alike; their position then tells them apart.
        if (!parts.AddIfAbsent(keyText + ": ", value))
            parts.AddIfAbsent(Format("{0} [{1}]: ", keyText, parts.Count()), value);
    });
    return parts;
}

void AppendLine(std::string& lines, int32_t depth, std::string_view label, std::string_view difference) {
    // An empty difference means equal and adds no line. The limit keeps the report near MaxLength.
    if (difference.empty() || lines.size() >= MaxLength) return;
    lines += Format("{0}  {1}{2}\n", Indent(depth), label, difference);
}

// Parts are matched by label: dictionary entries by the text of their key, list elements by index.
// For the lists 1, 2 and 0, 1, 2 this reports [0] and [1] as changed and [2] as present only in
// the second.
std::string DifferCollections(ValueView a, ValueView b, int32_t depth) {
    const auto partsOfA = LabelledParts(a, depth);
    const auto partsOfB = LabelledParts(b, depth);

    std::string lines;
    for (const auto& [label, part] : partsOfA) {
        const ValueView* other = partsOfB.TryGetValue(label);
        AppendLine(lines, depth, label, other ? Differ(part, *other, MemberMarks::None, depth + 1) : OnlyInFirst);
    }
    for (const std::string& label : partsOfB.Keys()) {
        if (!partsOfA.ContainsKey(label)) AppendLine(lines, depth, label, OnlyInSecond);
    }

    std::string remark;
    if (a.Count() != b.Count()) {
        remark = Format(" ((size mismatch: {0} vs {1})) ", a.Count(), b.Count());
    } else if (lines.empty()) {
        // The counts agree and no part differs, so only the order of the labels is left to
        // compare. Lists number their labels in order and so return here as equal; a dictionary
        // with a, b against b, a gets the remark.
        if (std::ranges::equal(partsOfA.Keys(), partsOfB.Keys())) return {};
        remark = " ((order differs)) ";
    }
    // The doubled braces are escapes that Format writes as single ones.
    return Format(a.Type().IsSequence() ? "[{0}\n{1}{2}]\n" : "{{{0}\n{1}{2}}}\n", remark, lines, Indent(depth));
}

// Both values must have the same type, which Differ checks first, since the members of `a` are
// used to read `b` too.
std::string DifferObjects(ValueView a, ValueView b, int32_t depth) {
    std::string lines;
    for (const MemberInfo* member : PrintedMembers(a.Type())) {
        if (member->Has(MemberMarks::HideInDiff)) continue;
        a.VisitMember(*member, [&](ValueView inA) {
            b.VisitMember(*member, [&](ValueView inB) {
                AppendLine(lines, depth, Format("{0} = ", member->Name), Differ(inA, inB, member->Marks, depth + 1));
            });
        });
    }
    return lines.empty() ? lines : Format("{0} {{\n{1}{2}}}\n", a.Type().Name, lines, Indent(depth));
}

// Returns empty text for values found equal, which AppendLine and the callers rely on.
std::string Differ(ValueView wrappedA, ValueView wrappedB, MemberMarks marks, int32_t depth) {
    if (wrappedA.IsNull() && wrappedB.IsNull()) return {};
    if (wrappedA.IsNull()) return OnlyInSecond;
    if (wrappedB.IsNull()) return OnlyInFirst;
    // Ends the walk for values that are nested too deeply or refer back to themselves.
    if (depth > MaxDepth) return {};

    const ValueView a = wrappedA.Unwrap();
    const ValueView b = wrappedB.Unwrap();
    const Nullable<std::string> textOfA = LeafText(a, marks, depth);
    const Nullable<std::string> textOfB = LeafText(b, marks, depth);
    // The first test is needed because two values without a text would compare as equal too.
    if (textOfA && textOfA == textOfB) return {};
    // Comes after the comparison of texts, so values of different types that print alike do not
    // count as a difference.
    if (a.Type() != b.Type()) return Format("Mismatched types {0} vs {1} !!", a.Type().Name, b.Type().Name);

    if (!textOfA && !textOfB && a.Type().IsObject()) return DifferObjects(a, b, depth);
    // An empty collection is printed in one piece, but is still compared element by element with a filled one.
    const bool isCollection = a.Type().IsSequence() || a.Type().IsDictionary();
    if (isCollection && (!textOfA || !textOfB)) return DifferCollections(a, b, depth);
    // Goes through Printer instead of reusing the texts above, because only Print applies
    // Sensitive: two different tokens are reported as "XXX vs XXX !!".
    return Format("{0} vs {1} !!", Printer::Text(a, false, depth, marks), Printer::Text(b, false, depth, marks));
}

} // namespace

std::string Compact(ValueView value) {
    return Printer::Text(value, false);
}

std::string Verbose(ValueView value) {
    return WithoutEmptyLines(Printer::Text(value, true));
}

// Returns empty text when no difference was found. Starting at depth 0 makes config items compare
// by their members instead of by key.
std::string Difference(ValueView a, ValueView b) {
    return WithoutEmptyLines(Differ(a, b, MemberMarks::None, 0));
}

// Applies to exactly this C++ type, not to classes derived from it, and replaces an earlier
// formatter for it. The formatter receives the address of the value after nullables and pointers
// have been unwrapped.
void RegisterFormatter(const std::type_info& type, Formatter formatter) {
    Formatters().AddOrReplace(type, std::move(formatter));
}

} // namespace Vantor::PrettyPrinter
