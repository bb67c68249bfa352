// The texts of a language straight from the shipped files, for authoring tools that show a text before the game runs.
#pragma once

#include <string>
#include <string_view>

#include "logic/config/language_codes.h"

namespace Client::TextPreview {

inline constexpr std::string_view NotFound = "NOT_FOUND!";

/// The folder of the shipped texts, beside the shared config.
std::string LocalizationsFolder();

} // namespace Client::TextPreview

namespace Client::LocMan {

/// The text of `id` in the language, read from the shipped texts rather than the language in use, for tools that
/// show a text before the game runs; "NOT_FOUND!" when the language or the text is missing. Of two files of one
/// language the later counts.
std::string PreviewStatic(GameLogic::LocalizationLanguageKelvane language, std::string_view id,
                          const std::string& folder = TextPreview::LocalizationsFolder());

} // namespace Client::LocMan
