/*
 * Reads a language from CSV, spreadsheet cells or a binary blob, and writes it as a plain or
 * compressed blob. FromBytes picks the reader by storage format; for binary, ImportBinary picks it
 * by the first byte. The compressed form is the plain blob deflated behind a short header, so
 * ReadCompressed checks the header, inflates the rest and hands it to ReadPlain.
 */
#include "sdk/features/localization/localization_language.h"

#include "sdk/config/archive/config_archive.h"
#include "sdk/config/sheets/csv_stream.h"
#include "sdk/config/sheets/csv_tables.h"
#include "sdk/core/text/format.h"
#include "sdk/serialization/compression/compress_util.h"
#include "sdk/serialization/io/io_buffer.h"
#include "sdk/serialization/io/io_reader.h"
#include "sdk/serialization/io/io_writer.h"
#include "sdk/serialization/table.h"
#include "sdk/serialization/vant_serialization.h"
#include "sdk/serialization/wire_data_type.h"

namespace Vantor {
namespace {

// The plain form has no header: it is known by the wire type with which every class begins.
constexpr auto PlainMarker = static_cast<uint8_t>(WireDataType::NullableStruct);
// Has to differ from PlainMarker, since ImportBinary tells the two forms apart by this byte alone.
constexpr uint8_t CompressedMarker = 255;
// Compared for equality, so raising it makes the reader refuse blobs written with the former
// number.
constexpr int32_t SchemaVersion = 1;

LocalizationLanguage ReadPlain(std::span<const uint8_t> bytes) {
    auto language =
        VantSerialization::DeserializeTagged<Nullable<LocalizationLanguage>>(bytes, VantSerializationFlags::IncludeAll);
    // A serialized null holds no language, so it fails here instead of being dereferenced below.
    if (!language) throw InvalidOperationException("The blob contains no language");
    return std::move(*language);
}

LocalizationLanguage ReadCompressed(std::span<const uint8_t> afterMarker) {
    IOReader reader(afterMarker);
    if (const int32_t version = reader.ReadVarInt(); version != SchemaVersion) {
        throw InvalidOperationException(Format("Invalid schema version: {0}", version));
    }
    // The cast accepts any number, so the comparison is what keeps an unknown algorithm from
    // reaching the inflater.
    if (const auto algorithm = CompressionAlgorithm{reader.ReadVarInt()}; algorithm != CompressionAlgorithm::Deflate) {
        throw InvalidOperationException(Format("Invalid compression algorithm {0}", algorithm));
    }
    // Offset counts from after the marker: if version and algorithm took one byte each, the
    // deflated data starts at index 2 and runs to the end.
    const std::span<const uint8_t> deflated = afterMarker.subspan(reader.Offset());
    // Goes to ReadPlain, not ImportBinary, so a compressed blob inside another is not unpacked in
    // turn.
    return ReadPlain(CompressUtil::DeflateDecompress(deflated, LocalizationLanguage::MaxInflatedSize));
}

} // namespace

VANT_CLASS(LocalizationLanguage, "Vantor.Core.Localization",
    Member(1, LanguageId),
    Member(2, Translations));

LocalizationLanguage LocalizationLanguage::FromBytes(Vantor::LanguageId languageId, std::span<const uint8_t> bytes,
                                                     LocalizationStorageFormat storageFormat) {
    if (storageFormat == LocalizationStorageFormat::LegacyCsv) return FromLegacyCsvBytes(languageId, bytes);
    // An enum variable can hold a number without a name, such as 7; it is refused before the bytes
    // are taken for binary.
    if (storageFormat != LocalizationStorageFormat::Binary) {
        throw InvalidEnumArgumentException(Format("Invalid LocalizationStorageFormat: {0}", storageFormat),
                                           "storageFormat");
    }

    LocalizationLanguage language = ImportBinary(bytes);
    if (language.LanguageId != languageId) {
        throw ArgumentException(
            Format("Language '{0}' was specified, but blob contains '{1}'", languageId, language.LanguageId),
            "languageId");
    }
    return language;
}

LocalizationLanguage LocalizationLanguage::FromLegacyCsvBytes(Vantor::LanguageId languageId,
                                                              std::span<const uint8_t> bytes) {
    // The keys are read as plain texts: unlike the ids in config cells, they need not be identifiers.
    const auto rows =
        CsvReader::ReadOrderedDictionary<std::string, std::string>(CsvStream(Format("{0}.csv", languageId), bytes));

    LocalizationLanguage language{.LanguageId = languageId};
    for (const auto& [id, text] : rows) language.Translations.Add(TranslationId::FromString(id), text);
    return language;
}

LocalizationLanguage LocalizationLanguage::FromSpreadsheetContent(Vantor::LanguageId languageId,
                                                                  const SpreadsheetContent& sheet) {
    LocalizationLanguage language{.LanguageId = languageId};
    for (const SheetCells& row : sheet.Cells()) {
        // One row of one or three cells fails the whole sheet. No row is skipped as a heading, so
        // a two-cell heading would become a translation.
        if (row.size() != 2) {
            throw InvalidOperationException(
                Format("Error parsing {0} from sheet: Expecting exactly two values on row", languageId));
        }
        language.Translations.Add(TranslationId::FromString(row[0]), row[1]);
    }
    return language;
}

LocalizationLanguage LocalizationLanguage::ImportBinary(std::span<const uint8_t> bytes) {
    // Comes before front(), which is undefined on an empty span.
    if (bytes.empty()) throw ArgumentException("The language blob is empty", "bytes");
    if (bytes.front() == PlainMarker) return ReadPlain(bytes);
    // This marker is only a prefix and is cut off, while PlainMarker belongs to the serialized
    // value and must stay for ReadPlain.
    if (bytes.front() == CompressedMarker) return ReadCompressed(bytes.subspan(1));

    throw InvalidOperationException(Format(
        "Expected bytes to start with either byte {0} (WireDataType.NullableStruct) or {1}, but it starts with {2}",
        PlainMarker, CompressedMarker, bytes.front()));
}

std::vector<uint8_t> LocalizationLanguage::ExportBinary() const {
    return VantSerialization::SerializeTagged(*this, VantSerializationFlags::IncludeAll);
}

std::vector<uint8_t> LocalizationLanguage::ExportCompressedBinary() const {
    FlatIOBuffer buffer;
    {
        IOWriter writer(buffer);
        writer.WriteByte(CompressedMarker);
        writer.WriteVarInt(SchemaVersion);
        writer.WriteVarInt(static_cast<int32_t>(CompressionAlgorithm::Deflate));
        // Compresses the whole plain blob, its own first byte included, as ReadPlain expects after
        // inflating.
        writer.WriteBytes(CompressUtil::DeflateCompress(ExportBinary()));
    }
    return buffer.ToArray();
}

ConfigArchiveEntry LocalizationLanguage::ExportBinaryConfigArchiveEntry() const {
    return ConfigArchiveEntry::FromBlob(Format("{0}.vtc", LanguageId), ExportBinary());
}

} // namespace Vantor
