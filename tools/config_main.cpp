// vellmoor-config: builds the game's content, and shows or exports what has been built.
#include <fmt/format.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "logic/config/build/game_content.h"
#include "logic/config/build/item_sheet_export.h"
#include "logic/config/shared_game_config.h"
#include "sdk/config/sheets/game_config_helper.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/files/file_system.h"
#include "sdk/serialization/inspection/tagged_wire_dump.h"
#include "sdk/serialization/io/io_reader.h"
#include "sdk/serialization/wire_data_type.h"
#include "tools/tool_commands.h"

namespace GameLogic {

namespace {

constexpr std::string_view Usage = R"(Usage:
  vellmoor-config build SHEETS_DIR OUT_DIR [TEXTS_DIR]
      Builds the sheets and the texts (by default the folder "texts" beside SHEETS_DIR) into OUT_DIR: the full
      archive StaticGameConfig.vta, the client's SharedGameConfig.vta and the folder Localizations. After a fault
      in them nothing is written.
  vellmoor-config dump FILE
      Prints a config archive, or a tagged payload such as a language, as text.
  vellmoor-config export-items ARCHIVE OUT_DIR
      Writes the archive's items, merge chains and flash sales into OUT_DIR as sheets.
)";

// The table of commands admits two or three arguments, so the first two can be read without a
// test. For "content/sheets" the default is "content/sheets/../texts", the folder beside it.
int Build(Arguments arguments) {
    const std::string texts = arguments.size() > 2 ? arguments[2] : JoinPath(arguments[0], "../texts");
    // The content is complete before WriteTo starts, so a fault that throws while building leaves
    // the output folder as it was.
    GameContent::Build(arguments[0], texts, VantTime::Now()).WriteTo(arguments[1]);
    return 0;
}

bool IsArchive(std::span<const uint8_t> bytes) {
    uint32_t magic = 0;
    // Puts the first four bytes together with the highest first: 01 02 03 04 gives 0x01020304. A
    // shorter input is read as far as it goes, and an empty one gives 0.
    for (const uint8_t byte : bytes.first(std::min(bytes.size(), sizeof magic))) magic = magic << 8 | byte;
    return magic == ConfigArchive::FileHeaderMagic;
}

/// A library is stored as a table: a count, and that many lists of members.
void PrintTable(std::span<const uint8_t> bytes) {
    IOReader reader(bytes);
    // Skips the type byte, which PrintPayload has looked at but not consumed.
    reader.ReadByte();
    const int32_t count = reader.ReadVarInt();
    for (int32_t index = 0; index < count; ++index) {
        std::string members;
        // All rows share one reader, so each must be read to its end for the next to start at the
        // right byte.
        TaggedWireSerializer::ToStringMembers(members, reader, /*depth=*/1);
        fmt::print("row {} {{\n{}}}\n", index, members);
    }
}

void PrintPayload(std::span<const uint8_t> bytes) {
    // The test for emptiness comes first because front() needs at least one byte.
    if (!bytes.empty() && WireDataType{bytes.front()} == WireDataType::ObjectTable) return PrintTable(bytes);
    fmt::print("{}\n", TaggedWireSerializer::ToString(bytes));
}

/// A full archive holds archives, and those hold payloads.
void PrintArchive(std::span<const uint8_t> bytes, const std::string& outerName = "") {
    const ConfigArchive archive = ConfigArchive::FromBytes(bytes);
    fmt::print("archive {}, created at {}, {} entries\n", archive.Version().ToString(), archive.CreatedAt().ToString(),
               archive.Entries().size());

    for (const ConfigArchiveEntry& entry : archive.Entries()) {
        const std::vector<uint8_t> contents = entry.Uncompress();
        fmt::print("\n== {}{} ({} bytes)\n", outerName, entry.Name(), contents.size());
        // Goes down one level: within an inner archive outerName is set, and its entries are
        // printed as payloads. Items.vtc in Shared.vta appears as "Shared.vta/Items.vtc".
        if (outerName.empty() && IsArchive(contents)) {
            PrintArchive(contents, entry.Name() + "/");
        } else {
            PrintPayload(contents);
        }
    }
}

int Dump(Arguments arguments) {
    const std::vector<uint8_t> bytes = FileSystem::Current().ReadAllBytes(arguments[0]);
    // The content decides, not the file's name.
    if (IsArchive(bytes)) {
        PrintArchive(bytes);
    } else {
        PrintPayload(bytes);
    }
    return 0;
}

int ExportItems(Arguments arguments) {
    // Imports and converts everything before the folder is created, so an archive that cannot be
    // read leaves nothing behind.
    const auto sheets = ItemsEditorExtensions::ExportSheets(*ImportSharedConfig(ConfigArchive::FromFile(arguments[0])));

    FileSystem& files = FileSystem::Current();
    files.CreateDirectory(arguments[1]);
    for (const SpreadsheetContent& sheet : sheets) {
        // Atomic for each sheet, not for the set: a failure halfway leaves the earlier sheets
        // replaced.
        files.ReplaceAtomically(JoinPath(arguments[1], sheet.Name() + ".csv"), GameConfigHelper::EncodeRawSheet(sheet));
    }
    return 0;
}

// Name, fewest and most arguments, function. The functions index their arguments unchecked, so
// these limits must fit what they read.
constexpr ToolCommand Commands[] = {
    {"build", 2, 3, Build},
    {"dump", 1, 1, Dump},
    {"export-items", 2, 2, ExportItems},
};

} // namespace

} // namespace GameLogic

int main(int argc, char** argv) {
    const GameLogic::Tool tool{.Name = "vellmoor-config", .Usage = GameLogic::Usage, .Commands = GameLogic::Commands};
    // Leaves out the program's name, so the command comes first.
    return GameLogic::RunTool(tool, std::vector<std::string>(argv + 1, argv + argc));
}
