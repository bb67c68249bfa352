/*
 * Checks that texts in several languages fall back and collapse predictably, and that a whole
 * language survives each of its stored forms. Sample builds one small English language, and the
 * blob tests hold the binary, compressed, CSV and archive forms against its plain binary export.
 * Other tests feed in damaged headers, cut-off or oversized blobs and faulty sheets, and expect an
 * exception. The last one passes the compressed export through a provider, which finds it by
 * language and content hash.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sdk/config/archive/config_archive.h"
#include "sdk/config/delivery/blob_provider.h"
#include "sdk/config/sheets/spreadsheet_content.h"
#include "sdk/core/bytes.h"
#include "sdk/features/localization/localization_language_provider.h"
#include "sdk/features/localization/localization_types.h"
#include "sdk/features/localization/localized_string.h"
#include "sdk/serialization/compression/compress_util.h"
#include "sdk/serialization/vant_serialization.h"
#include "tests/support/sdk/test_types.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;
using Bytes = std::vector<uint8_t>;

VANT_USE_TYPES(RegisterLocalizationTypes);

const LanguageId English = LanguageId::FromString("en");
const LanguageId French = LanguageId::FromString("fr");
const LanguageId Spanish = LanguageId::FromString("es");

// The comma in the first text and the leading space in the second are deliberate traps for the CSV
// form: a reader that ignores quotes or trims cells would not arrive at the same bytes.
LocalizationLanguage Sample() {
    return LocalizationLanguage::FromSpreadsheetContent(
        English, SpreadsheetContent("en", {{"Welcome", "Hello, world"}, {"1-up", " ☺"}}));
}

TEST(LocalizedString, FallsBackToTheFirstText) {
    const LocalizedString text{{English, "Hello"}, {French, "Salut"}};
    EXPECT_EQ(text.Localize(French), "Salut");
    EXPECT_EQ(text.Localize(Spanish), "Hello");
    EXPECT_EQ(text.Localize(), "Hello");
    // A bare key brings no texts along, so there is no first text to fall back to and the result
    // is null.
    EXPECT_EQ(LocalizedString::FromLocalizationKey("Welcome").Localize(English), nullptr);
}

TEST(LocalizedString, CollapsesInEveryCopy) {
    // French is present and is kept. Spanish is absent, so the first text, English, is kept
    // instead.
    for (const auto& [preferred, kept] : {std::pair(French, French), std::pair(Spanish, English)}) {
        LocalizedString text{{English, "Hello"}, {French, "Salut"}};
        const LocalizedString copy = text;
        EXPECT_EQ(text.Collapse(preferred), kept);
        // The copy was taken before the collapse, so finding one entry in it shows that copies
        // share their localizations.
        EXPECT_EQ(copy.Localizations()->Count(), 1);
        EXPECT_TRUE(copy.Localizations()->ContainsKey(kept));
    }
    // With no texts to choose from, the preferred language comes back as it was given.
    EXPECT_EQ(LocalizedString().Collapse(Spanish), Spanish);
}

TEST(LocalizedString, WritesAbsentTextsAsNull) {
    EXPECT_THAT(VantSerialization::SerializeTagged(LocalizedString(), VantSerializationFlags::IncludeAll),
                ElementsAre(16, 19, 2, 1, 12, 4, 1, 17));
}

TEST(LanguageBlob, EveryFormGivesTheSameLanguage) {
    const Bytes plain = Sample().ExportBinary();
    const Bytes compressed = Sample().ExportCompressedBinary();
    EXPECT_EQ(plain.at(0), 15);
    EXPECT_THAT(std::span(compressed).first(3), ElementsAre(255, 2, 2));

    const auto read = [](std::span<const uint8_t> bytes, LocalizationStorageFormat format) {
        return LocalizationLanguage::FromBytes(English, bytes, format).ExportBinary();
    };
    EXPECT_EQ(read(plain, LocalizationStorageFormat::Binary), plain);
    // The compressed form is recognized by its first byte, so callers ask for Binary in both
    // cases.
    EXPECT_EQ(read(compressed, LocalizationStorageFormat::Binary), plain);
    EXPECT_EQ(read(AsBytes("Welcome,\"Hello, world\"\n1-up, ☺\n"), LocalizationStorageFormat::LegacyCsv), plain);

    const ConfigArchiveEntry entry = Sample().ExportBinaryConfigArchiveEntry();
    EXPECT_EQ(entry.Name(), "en.vtc");
    EXPECT_EQ(entry.RawBytes(), plain);
}

TEST(LanguageBlob, SaysWhatIsWrongWithAHeader) {
    // Header numbers are zigzag varints, which store n as 2n: 4 reads as version 2 and 14 as
    // algorithm 7. The accepted header 255, 2, 2 is thus version 1 with algorithm 1.
    const std::pair<Bytes, std::string> cases[] = {
        {{255, 4, 2}, "Invalid schema version: 2"},
        {{255, 2, 0}, "Invalid compression algorithm None"},
        {{255, 2, 14}, "Invalid compression algorithm 7"},
        {{15, 0}, "The blob contains no language"},
        {{65},
         "Expected bytes to start with either byte 15 (WireDataType.NullableStruct) or 255, but it starts with 65"},
    };
    for (const auto& [bytes, message] : cases) {
        EXPECT_THAT([&] { LocalizationLanguage::ImportBinary(bytes); },
                    ThrowsMessage<InvalidOperationException>(StrEq(message)));
    }
}

TEST(LanguageBlob, NoTruncatedBlobGivesPartOfALanguage) {
    for (const Bytes& blob : {Sample().ExportBinary(), Sample().ExportCompressedBinary()}) {
        // Tries each proper prefix, the empty one included. The streamed size tells which length
        // was wrongly accepted.
        for (size_t size = 0; size < blob.size(); ++size) {
            EXPECT_THROW(LocalizationLanguage::ImportBinary(std::span(blob).first(size)), Exception) << size;
        }
    }
}

TEST(LanguageBlob, IsNotInflatedBeyondTheLimit) {
    Bytes bomb = CompressUtil::DeflateCompress(Bytes(LocalizationLanguage::MaxInflatedSize + 1));
    // A valid header, so that the refusal can only come from the inflated size, one byte over the
    // limit.
    bomb.insert(bomb.begin(), {255, 2, 2});
    EXPECT_THROW(LocalizationLanguage::ImportBinary(bomb), DecompressionSizeLimitExceeded);
}

TEST(LanguageBlob, RefusesAnotherLanguageAndFaultySheets) {
    EXPECT_THAT(
        [] { LocalizationLanguage::FromBytes(French, Sample().ExportBinary(), LocalizationStorageFormat::Binary); },
        ThrowsMessage<ArgumentException>(StrEq("Language 'fr' was specified, but blob contains 'en'")));

    const auto fromRows = [](std::vector<SheetCells> rows) {
        LocalizationLanguage::FromSpreadsheetContent(French, SpreadsheetContent("sheet", std::move(rows)));
    };
    EXPECT_THAT([&] { fromRows({{"A", "a", "b"}}); },
                ThrowsMessage<Exception>(StrEq("Error parsing fr from sheet: Expecting exactly two values on row")));
    EXPECT_THROW(fromRows({{"A", "a"}, {"A", "b"}}), DuplicateKeyException);
}

TEST(LocalizationLanguageProvider, ReadsEachVersionOnce) {
    const Bytes blob = Sample().ExportCompressedBinary();
    const ContentHash version = ContentHash::ComputeFromBytes(blob);
    LocalizationLanguageProvider provider(std::make_shared<StaticBlobProvider>("Texts/en.vtc", version, blob), "Texts");

    const Shared<const LocalizationLanguage> language = provider.GetAsync(English, version).Result();
    EXPECT_EQ(language->Translations[TranslationId::FromString("Welcome")], "Hello, world");
    // Asking again for the same version hands back the language already read, not a second parse
    // of the blob.
    EXPECT_TRUE(provider.GetAsync(English, version).Result() == language);
    // Failures arrive through the returned operation's Error, not as exceptions thrown by
    // GetAsync.
    EXPECT_TRUE(provider.GetAsync(French, version).Error());
    EXPECT_TRUE(provider.GetAsync(English, ContentHash::None).Error());
}

} // namespace
} // namespace Vantor
