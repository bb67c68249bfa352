// The moods of music, as a story element asks for one.
#pragma once

#include "sdk/core/enum.h"

namespace GameLogic {

// `None` is a bit of its own, not zero.
VANT_FLAGS(MusicEntryType,
    None = 1,
    Interval = 2,
    Theme = 4,
    InGame = 8,
    GrannyTheme = 16,
    BrotherTheme = 32,
    TobbinAndHestel = 64,
    NeutralOminousTheme = 128,
    SecretTheme = 256,
    StoryThemes = GrannyTheme | BrotherTheme | TobbinAndHestel,
    FeelThemes = NeutralOminousTheme | SecretTheme,
    Themes = StoryThemes | FeelThemes);

} // namespace GameLogic
