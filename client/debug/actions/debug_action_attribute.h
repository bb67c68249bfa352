// What a developer action says about itself: where it is listed, how its button looks, when it may run. A folder
// marks a method as a developer action by listing it with one of these (see `debug_method.h`).
#pragma once

#include <cstdint>
#include <string>

#include "sdk/core/enum.h"

namespace Client {

// Bit 0 carries no category, and None is a flag of its own: stored menus and editor windows rely on these values.
VANT_FLAGS(ActionCategory, None = 2, General = 4, Views = 8, Model = 16, Board = 32, Features = 64, Items = 128,
           Social = 256, Gameplay = 512, Music = 1024, DataLogs = 2048, Areas = 4096, Dialogues = 8192,
           Vantor = 16384, Surveys = 32768, LiveOps = 65536, Menus = 131072, Codex = 262144, Functional = 524288,
           GarageCleanup = 1048576);

/// When an action may run and be listed. "Play mode" is the game running; on a device it always is.
VANT_FLAGS(InvokeOption, Any = 2, PlayModeRunning = 4, PlayModePause = 8, InPlayMode = 12);

/// The tint of an action's button.
VANT_ENUM(FunctionType, Neutral = 0, Positive = 1, Negative = 2, Warning = 3, Volatile = 4);

struct DebugActionAttribute {
    ActionCategory category = ActionCategory::None;
    /// The label; when empty, the method's name split into words.
    std::string name;
    std::string description;
    /// A key code of `DebugKeyCodes`, or 0 for none.
    int32_t hotkey = 0;
    /// Higher comes first.
    int32_t priority = 0;
    /// A property of the declaring class whose current value is added to the label.
    std::string text;
    InvokeOption option = InvokeOption::PlayModeRunning;
    FunctionType type = FunctionType::Neutral;
    /// Hidden while the game runs.
    bool editorOnly = false;
};

} // namespace Client
