// All texts of the game in one language, and the blob in which they are shipped and downloaded.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "sdk/config/language_info.h"
#include "sdk/core/collections/ordered_dictionary.h"
#include "sdk/serialization/declare.h"

namespace Vantor {

class ConfigArchiveEntry;
class SpreadsheetContent;

VANT_STRING_ID(TranslationId, "Vantor.Core.Localization");

VANT_ENUM(LocalizationStorageFormat, LegacyCsv = 0, Binary = 1);

/// The readers throw rather than return part of a language.
struct LocalizationLanguage {
    /// Keeps a small hostile download from exhausting memory.
    static constexpr int32_t MaxInflatedSize = 64 * 1024 * 1024;

    Vantor::LanguageId LanguageId;
    OrderedDictionary<TranslationId, std::string> Translations;

    /// Refuses a binary blob of another language.
    static LocalizationLanguage FromBytes(Vantor::LanguageId languageId, std::span<const uint8_t> bytes,
                                          LocalizationStorageFormat storageFormat);
    // Rows of (translation id, text).
    static LocalizationLanguage FromLegacyCsvBytes(Vantor::LanguageId languageId, std::span<const uint8_t> bytes);
    static LocalizationLanguage FromSpreadsheetContent(Vantor::LanguageId languageId, const SpreadsheetContent& sheet);

    /// Reads the plain and the compressed form alike.
    static LocalizationLanguage ImportBinary(std::span<const uint8_t> bytes);
    std::vector<uint8_t> ExportBinary() const;
    std::vector<uint8_t> ExportCompressedBinary() const;
    ConfigArchiveEntry ExportBinaryConfigArchiveEntry() const;
};
VANT_DECLARE(LocalizationLanguage);

} // namespace Vantor
