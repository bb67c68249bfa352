/*
 * Looks up one text in the localization files on disk. PreviewStatic first initializes the
 * library, turns the language into its code, imports each file of the folder and reads the text
 * from the one whose language id matches that code.
 */
#include "client/debug/dumps/text_preview.h"

#include <optional>

#include "client/debug/dumps/editor_config_extensions.h"
#include "sdk/config/archive/config_archive.h"
#include "sdk/core/files/file_system.h"
#include "sdk/features/localization/localization_language.h"

namespace Client::TextPreview {

using namespace Vantor;

namespace {

constexpr std::string_view Folder = "Localizations";

} // namespace

std::string LocalizationsFolder() {
    return JoinPath(DirectoryOf(EditorConfigExtensions::ConfigLocation()), Folder);
}

} // namespace Client::TextPreview

namespace Client::LocMan {

using namespace Vantor;

std::string PreviewStatic(GameLogic::LocalizationLanguageKelvane language, std::string_view id,
                          const std::string& folder) {
    EditorConfigExtensions::InitializeVantor();
    const std::string_view code = GameLogic::LocToString::Stringify(language);

    std::optional<LocalizationLanguage> chosen;
    const ConfigArchive archive = ConfigArchive::FromDirectory(folder);
    for (const ConfigArchiveEntry& entry : archive.Entries()) {
        LocalizationLanguage texts = LocalizationLanguage::ImportBinary(entry.Uncompress());
        // The loop runs on after a match, so a later file of the same language replaces the
        // earlier, and each call imports the whole folder.
        if (texts.LanguageId.ToString() == code) chosen = std::move(texts);
    }
    if (!chosen) return std::string(TextPreview::NotFound);
    const std::string* text = chosen->Translations.TryGetValue(TranslationId::FromString(id));
    // Copied, because the pointer leads into `chosen`, which ends with this call.
    return text ? *text : std::string(TextPreview::NotFound);
}

} // namespace Client::LocMan
