// The registry of developer actions: every method that a folder marks (see `debug_method.h`), described for a developer
// menu or an editor window (label, description, hotkey, when it may run, the tint of its button, its categories) and
// invoked by name. It is built on its first use and never rebuilt; a building that failed fails every later use.
#pragma once

#include <QColor>
#include <QMetaProperty>
#include <QPointer>
#include <array>
#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "client/debug/actions/debug_action_attribute.h"
#include "client/debug/actions/debug_method.h"

namespace Client {

/// The registry's record of one action.
struct DebugMethodInfo {
    /// The label for an instance, which may be null.
    std::function<std::string(const QObject* instance)> labelFunc;
    std::string description;
    int32_t hotkey = 0;
    InvokeOption option = InvokeOption::PlayModeRunning;
    FunctionType type = FunctionType::Neutral;
    /// Invokes the method on the instance and hands the flag on to the listener.
    std::function<void(QObject* instance, bool flag)> function;
    ActionCategory category = ActionCategory::None;
    bool editorOnly = false;
    const QMetaObject* declaringType = nullptr;
};

/// Called with the method's name and the flag after each invocation that succeeded.
using OnDebugAction = std::function<void(const std::string& methodName, bool flag)>;

/// The five state colours of a button.
struct DebugColorBlock {
    QColor normalColor;
    QColor highlightedColor;
    QColor pressedColor;
    QColor selectedColor;
    QColor disabledColor;
};

/// Which of hue, saturation and value keep the input colour's.
struct TintSkip {
    bool hue = false;
    bool saturation = false;
    bool value = false;
};

/// The actions of one list of marked methods. The game has one, behind `DebugActions`; a test may make its own.
class DebugActionRegistry {
public:
    using Entry = std::pair<std::string, DebugMethodInfo>;

    explicit DebugActionRegistry(std::function<void(DebugMethodList&)> source);

    /// Builds the registry unless it is built. Throws what building threw, now and on every later call.
    void Populate();

    /// By method name, in the order of insertion.
    const std::vector<Entry>& Actions();
    /// Null when there is no action of that name.
    const DebugMethodInfo* Find(std::string_view methodName);
    /// The single flags that some action's category has, ascending.
    const std::set<ActionCategory>& Categories();

    void SetListener(OnDebugAction listener) { _onDebugAction = std::move(listener); }

    /// Replaces an earlier instance of the object's class. The registry does not keep the object alive.
    void AssignInvokeInstance(QObject* instance);
    /// The instance stored for the class, or null.
    QObject* GetInvoker(const QMetaObject* type) const;

    /// Invokes the action on the instance of its declaring class that was assigned. Throws `ArgumentException` when
    /// there is no action of that name.
    void Invoke(std::string_view methodName, bool flag = false);

private:
    DebugMethodInfo Describe(const DebugMethod& method);

    std::function<void(DebugMethodList&)> _source;
    bool _populated = false;
    std::exception_ptr _failure;
    std::vector<Entry> _actions;
    std::unordered_map<std::string, std::size_t> _indexByName;
    std::set<ActionCategory> _categories;
    OnDebugAction _onDebugAction;
    std::map<const QMetaObject*, QPointer<QObject>> _invokeDict;
};

/// The game's developer actions, and the helpers that a menu of them needs.
class DebugActions {
public:
    static DebugActionRegistry& Registry();

    static void PopulateActions() { Registry().Populate(); }
    static const std::vector<DebugActionRegistry::Entry>& DebugActionsDict() { return Registry().Actions(); }
    static const std::set<ActionCategory>& Categories() { return Registry().Categories(); }
    static void SetOnDebugAction(OnDebugAction listener) { Registry().SetListener(std::move(listener)); }

    /// The attribute's name, or else the method's name in words; with the property's value in parentheses when the
    /// property is given and can be read, which a property of an instance can only with an instance.
    static std::string GetMethodName(std::string_view methodName, std::string_view attributeName,
                                     const std::optional<QMetaProperty>& property, const QObject* instance);
    /// "HUDToggle" gives "HUD Toggle", "DEBUG_PlayIntro" gives "DEBUG_Play Intro"; null gives an empty text.
    static std::string FromCamelCase(const char* text);
    static std::string FromCamelCase(std::string_view text);

    /// Whether an action with the option may run now. On a device the game is always running.
    static bool AllowInvoke(InvokeOption option);
    /// Whether an action is listed: outside play mode always, in play mode unless it is for the editor only.
    static bool ShowFunction(bool playMode, InvokeOption option, bool editorOnly);

    /// Throws `ArgumentOutOfRangeException` for a type that `FunctionType` does not name.
    static QColor TintColor(const QColor& color, FunctionType type, TintSkip skip = {});
    /// Tints hue and saturation of every state colour, keeping its brightness and alpha.
    static DebugColorBlock TintColorBlock(const DebugColorBlock& colors, FunctionType type);

    static void AssignInvokeInstance(QObject* instance) { Registry().AssignInvokeInstance(instance); }
    /// The same as `AssignInvokeInstance`, in developer builds only; elsewhere it does nothing.
    static void AssignInstance(QObject* instance);
    static QObject* GetInvoker(const QMetaObject* type) { return Registry().GetInvoker(type); }
};

} // namespace Client
