// The texts of a language straight from the shipped files, for authoring tools that show a text before the game runs.
#pragma once

#include <string>
#include <string_view>

#include "logic/config/language_codes.h"

namespace Client::TextPreview {

inline constexpr std::string_view NotFound = "NOT_FOUND!";

/// The folder of the shipped texts, beside the shared config.
std::string LocalizationsFolder();

/// The text of `id` in the language, read from the shipped texts; "NOT_FOUND!" when the language or the text is
/// missing. Of two files of one language the later counts.
std::string PreviewStatic(GameLogic::LocalizationLanguageKelvane language, std::string_view id,
                          const std::string& folder = LocalizationsFolder());

} // namespace Client::TextPreview
