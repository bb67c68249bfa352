/*
 * Builds a table of developer actions from a list of marked methods, runs them by name, and works
 * out labels and button colours for a menu. The first query runs Populate, which sorts the methods
 * and has Describe wrap each one in closures for its label and its call. Invoke looks up the
 * record, takes the instance assigned for the declaring class and runs the closure, which then
 * tells the listener. An instance method therefore needs its object assigned before it is invoked.
 * Tinting converts a colour to hue, saturation and value, replaces some of them and converts back.
 */
#include "client/debug/actions/debug_actions.h"

#include <algorithm>
#include <cmath>

#include "sdk/core/exceptions.h"
#include "sdk/core/logging/clog.h"
#include "sdk/core/text/format.h"

namespace Client {

using Vantor::CLog;
using Vantor::Format;

namespace {

struct Hsv {
    float h = 0;
    float s = 0;
    float v = 0;
};

// One number serves as both saturation and value; hue runs from 0 to 1 around the circle.
struct TintTarget {
    float hue;
    float saturationAndValue;
};

TintTarget TargetOf(FunctionType type) {
    switch (type) {
        case FunctionType::Positive: return {0.33f, 0.9f};
        case FunctionType::Negative: return {0.95f, 0.8f};
        case FunctionType::Warning: return {0.15f, 0.95f};
        case FunctionType::Volatile: return {1.0f, 0.9f};
        case FunctionType::Neutral: break;
    }
    // Neutral has no target and ends here as well, so TintColor returns before asking for one.
    throw Vantor::ArgumentOutOfRangeException(Format("{0} is not a function type.", static_cast<int32_t>(type)),
                                              "type");
}

// `offset` is the sixth of the hue circle where the dominant channel's colour lies.
Hsv ToHsv(float offset, float dominant, float first, float second) {
    if (dominant == 0) return {};

    const float smallest = std::min(first, second);
    const float range = dominant - smallest;
    Hsv hsv{.v = dominant};
    if (range != 0) {
        hsv.s = range / dominant;
        // The difference of the other two channels moves the hue up to one sixth either way. Red
        // 1, green 0, blue 0.5 gives -0.5, then -0.083 after the division by six, and 0.917 once
        // wrapped into range.
        hsv.h = offset + (first - second) / range;
    } else {
        // All three channels are equal here, so the difference is zero and saturation stays 0.
        hsv.h = offset + (first - second);
    }
    hsv.h /= 6;
    if (hsv.h < 0) hsv.h += 1;
    return hsv;
}

Hsv ToHsv(const QColor& color) {
    const auto r = static_cast<float>(color.redF());
    const auto g = static_cast<float>(color.greenF());
    const auto b = static_cast<float>(color.blueF());
    if (b > g && b > r) return ToHsv(4, b, r, g);
    if (g > r) return ToHsv(2, g, b, r);
    // Ties between red and green come here: full yellow gives 0 + 1, a hue of one sixth. Greys
    // come here too and get hue 0.
    return ToHsv(0, r, g, b);
}

QColor FromHsv(const Hsv& hsv, float alpha) {
    float r = hsv.v;
    float g = hsv.v;
    float b = hsv.v;
    // Without saturation or value the three channels stay equal and the hue does not matter.
    if (hsv.s != 0 && hsv.v != 0) {
        const float sixths = hsv.h * 6;
        const auto sector = static_cast<int>(std::floor(sixths));
        const float within = sixths - static_cast<float>(sector);
        const float p = hsv.v * (1 - hsv.s);
        const float q = hsv.v * (1 - hsv.s * within);
        const float t = hsv.v * (1 - hsv.s * (1 - within));
        switch (sector) {
            case 0: g = t, b = p; break;
            case 1: r = q, b = p; break;
            case 2: r = p, b = t; break;
            case 3: r = p, g = q; break;
            case 4: r = t, g = p; break;
            case 5:
            case -1: g = p, b = q; break;
            // A hue of exactly one is red again.
            case 6: g = t, b = p; break;
            default: break;
        }
    }
    const auto clamp = [](float channel) { return std::clamp(channel, 0.0f, 1.0f); };
    return QColor::fromRgbF(clamp(r), clamp(g), clamp(b), alpha);
}

bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}
bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

std::string Trim(std::string text) {
    const auto isSpace = [](unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    const auto first = std::ranges::find_if_not(text, isSpace);
    // The reverse search's base lies just past the last character that is not a space. In a text
    // of spaces only, it falls before `first`, and the result is empty.
    const auto last = std::find_if_not(text.rbegin(), text.rend(), isSpace).base();
    return first < last ? std::string(first, last) : std::string();
}

} // namespace

DebugActionRegistry::DebugActionRegistry(std::function<void(DebugMethodList&)> source) : _source(std::move(source)) {}

void DebugActionRegistry::Populate() {
    if (_failure) std::rethrow_exception(_failure);
    if (_populated) return;

    try {
        // The list lives only until the end of this block. The pointers below refer into it, so
        // whatever an action needs later must be copied by Describe.
        DebugMethodList list;
        _source(list);
        std::vector<const DebugMethod*> methods;
        _categories.clear();
        for (const DebugMethod& method : list.Methods()) {
            methods.push_back(&method);
            for (const ActionCategory flag : Vantor::EnumValues<ActionCategory>()) {
                if (Vantor::HasFlag(method.Attribute.category, flag)) _categories.insert(flag);
            }
        }
        // Actions of equal priority come in no defined order; a stable sort keeps them as listed.
        std::ranges::stable_sort(methods, std::greater{},
                                 [](const DebugMethod* method) { return method->Attribute.priority; });
        for (const DebugMethod* method : methods) {
            // The method's name alone is the key, so two classes cannot both list a method of the
            // same name. A duplicate fails the whole build, not just the one action.
            if (_indexByName.contains(method->Name)) {
                throw Vantor::ArgumentException(
                    Format("An item with the same key has already been added. Key: {0}", method->Name));
            }
            _indexByName.emplace(method->Name, _actions.size());
            _actions.emplace_back(method->Name, Describe(*method));
        }
        _populated = true;
    } catch (...) {
        // Keeping the exception makes later calls fail in the same way without running the source
        // again. The containers are cleared so that no half-built table remains.
        _failure = std::current_exception();
        _actions.clear();
        _indexByName.clear();
        _categories.clear();
        throw;
    }
}

DebugMethodInfo DebugActionRegistry::Describe(const DebugMethod& method) {
    const DebugActionAttribute& attribute = method.Attribute;
    std::optional<QMetaProperty> property;
    if (!attribute.text.empty()) {
        const int index = method.DeclaringType->indexOfProperty(attribute.text.c_str());
        // A property name that the class does not know is no error; the label just goes without a
        // value.
        if (index >= 0) property = method.DeclaringType->property(index);
    }

    const auto label = [name = method.Name, attributeName = attribute.name, property](const QObject* instance) {
        return DebugActions::GetMethodName(name, attributeName, property, instance);
    };
    // The closure holds a copy of the method but a plain pointer to the registry, so the registry
    // must outlive it and stay at its address. The listener is read at each call, so one set after
    // the build is still told.
    const auto function = [this, method](QObject* instance, bool flag) {
        // A missing instance is only logged: the call ends quietly and the listener hears nothing.
        if (!instance && !method.IsStatic) {
            CLog::Log(
                Format("Unable to invoke method for {0}, see method modifiers (IsStatic | not etc.)", method.Name));
            return;
        }
        // An instance of a derived class passes this check.
        if (instance && !instance->metaObject()->inherits(method.DeclaringType)) {
            throw Vantor::InvalidCastException(Format("{0} is not a {1}, which declares {2}.",
                                                      instance->metaObject()->className(),
                                                      method.DeclaringType->className(), method.Name));
        }
        method.Call(instance);
        if (_onDebugAction) _onDebugAction(method.Name, flag);
    };
    return {.labelFunc = label,
            .description = attribute.description,
            .hotkey = attribute.hotkey,
            .option = attribute.option,
            .type = attribute.type,
            .function = function,
            .category = attribute.category,
            .editorOnly = attribute.editorOnly,
            .declaringType = method.DeclaringType};
}

const std::vector<DebugActionRegistry::Entry>& DebugActionRegistry::Actions() {
    Populate();
    return _actions;
}

const DebugMethodInfo* DebugActionRegistry::Find(std::string_view methodName) {
    Populate();
    const auto found = _indexByName.find(std::string(methodName));
    return found == _indexByName.end() ? nullptr : &_actions[found->second].second;
}

const std::set<ActionCategory>& DebugActionRegistry::Categories() {
    Populate();
    return _categories;
}

void DebugActionRegistry::AssignInvokeInstance(QObject* instance) {
    Populate();
    if (!instance) return;
    // The key is the object's own class, not a base of it, and GetInvoker looks for exactly the
    // class it is given.
    _invokeDict[instance->metaObject()] = instance;
}

QObject* DebugActionRegistry::GetInvoker(const QMetaObject* type) const {
    const auto found = _invokeDict.find(type);
    // The QPointer turns null when its object is destroyed, so a dead instance reads the same as
    // one never assigned.
    return found == _invokeDict.end() ? nullptr : found->second.data();
}

void DebugActionRegistry::Invoke(std::string_view methodName, bool flag) {
    const DebugMethodInfo* info = Find(methodName);
    if (!info) throw Vantor::ArgumentException(Format("There is no developer action {0}.", methodName), "methodName");
    // The invoker may be null here; a static method runs without one.
    info->function(GetInvoker(info->declaringType), flag);
}

DebugActionRegistry& DebugActions::Registry() {
    // One for the process, as the marked methods are.
    static DebugActionRegistry registry(ListClientDebugMethods);
    return registry;
}

std::string DebugActions::GetMethodName(std::string_view methodName, std::string_view attributeName,
                                        const std::optional<QMetaProperty>& property, const QObject* instance) {
    std::string label = attributeName.empty() ? FromCamelCase(methodName) : std::string(attributeName);
    // A QObject's properties belong to its instances: without one there is nothing to read.
    if (!property || !instance) return label;

    const QVariant value = property->read(instance);
    // A flag reads as the menus have always shown it.
    if (value.typeId() == QMetaType::Bool) return label + (value.toBool() ? " (True)" : " (False)");
    return label + " (" + value.toString().toStdString() + ")";
}

std::string DebugActions::FromCamelCase(const char* text) {
    return FromCamelCase(std::string_view(text ? text : ""));
}

std::string DebugActions::FromCamelCase(std::string_view text) {
    // A lower-case letter before a capital.
    std::string words;
    for (std::size_t i = 0; i < text.size(); ++i) {
        words += text[i];
        // Only ASCII letters count, so a digit or an underscore between words brings no space.
        if (i + 1 < text.size() && IsLower(text[i]) && IsUpper(text[i + 1])) words += ' ';
    }
    words = Trim(std::move(words));

    // A run of capitals before a capitalised word.
    std::string split;
    for (std::size_t i = 0; i < words.size(); ++i) {
        split += words[i];
        // In "HUDToggle" the match is "DTo": the space goes after the D, and the T is copied at
        // once.
        if (i + 2 < words.size() && IsUpper(words[i]) && IsUpper(words[i + 1]) && IsLower(words[i + 2])) {
            split += ' ';
            split += words[++i];
        }
    }
    return Trim(std::move(split));
}

bool DebugActions::AllowInvoke(InvokeOption option) {
    constexpr bool isPlaying = true;
    // InPlayMode holds both the running and the paused bit, and either is enough, so an action for
    // the pause only is allowed too.
    return (Vantor::HasAnyFlag(option, InvokeOption::InPlayMode) && isPlaying) ||
           Vantor::HasFlag(option, InvokeOption::Any);
}

bool DebugActions::ShowFunction(bool playMode, InvokeOption option, bool editorOnly) {
    if (!playMode) return true;
    if (editorOnly) return false;
    // An option with none of these bits is not listed in play mode.
    return Vantor::HasAnyFlag(option, InvokeOption::Any | InvokeOption::PlayModeRunning | InvokeOption::PlayModePause);
}

QColor DebugActions::TintColor(const QColor& color, FunctionType type, TintSkip skip) {
    if (type == FunctionType::Neutral) return color;

    const TintTarget target = TargetOf(type);
    const Hsv input = ToHsv(color);
    // A skipped part keeps the input's number. Alpha is no part of the conversion and is passed on
    // unchanged.
    const Hsv tinted{.h = skip.hue ? input.h : target.hue,
                     .s = skip.saturation ? input.s : target.saturationAndValue,
                     .v = skip.value ? input.v : target.saturationAndValue};
    return FromHsv(tinted, static_cast<float>(color.alphaF()));
}

DebugColorBlock DebugActions::TintColorBlock(const DebugColorBlock& colors, FunctionType type) {
    // Keeping the value keeps the button's states apart in brightness. White tinted Positive
    // becomes about red 0.12, green 1, blue 0.1, while black stays black because its value is 0.
    constexpr TintSkip keepValue{.hue = false, .saturation = false, .value = true};
    return {.normalColor = TintColor(colors.normalColor, type, keepValue),
            .highlightedColor = TintColor(colors.highlightedColor, type, keepValue),
            .pressedColor = TintColor(colors.pressedColor, type, keepValue),
            .selectedColor = TintColor(colors.selectedColor, type, keepValue),
            .disabledColor = TintColor(colors.disabledColor, type, keepValue)};
}

void DebugActions::AssignInstance([[maybe_unused]] QObject* instance) {
#ifdef KEEP_FOR_DEBUG_BUILDS
    AssignInvokeInstance(instance);
#endif
}

} // namespace Client
