// Markers that say how a type or a member appears in an editing form. They carry no behaviour.
#pragma once

#include <cstdint>
#include <string_view>

namespace Vantor {

struct VantFormRange {
    static constexpr std::string_view DecoratorName = "range";

    double Min = 0;
    double Max = 0;
    double Step = 0;
};

struct VantFormTextArea {
    static constexpr std::string_view DecoratorName = "textArea";

    int32_t Rows = 0;
    int32_t MaxRows = 0;
};

struct VantFormDisplayProps {
    static constexpr std::string_view DecoratorName = "displayProps";

    std::string_view DisplayName;
    std::string_view DisplayHint;
    std::string_view DisplayPlaceholder;
};

/// A value passed on to the control that edits the member. A member may have several.
struct VantFormFieldContext {
    std::string_view Key;
    std::string_view Value;
};

struct VantFormFieldTypeHint {
    std::string_view FieldType;
};

struct VantFormLayoutOrderHint {
    int32_t Order = 0;
};

struct VantFormNotEditable {};
struct VantFormDeprecated {};
struct VantFormDerivedMembersOnly {};
struct VantFormDontCaptureDefault {};

} // namespace Vantor
