/*
 * Builds a variant of the game's content without touching the sources. Sheets and texts are copied
 * through the caller's edits into the given folder, the normal content build runs on the copies,
 * and the media are linked in. WithTextColumn is a ready-made piece for such an edit.
 */
#include "tests/support/client/edited_content.h"

#include <QFile>
#include <algorithm>

#include "logic/config/build/game_content.h"
#include "logic/game_logic.h"
#include "sdk/config/sheets/csv_stream.h"
#include "sdk/connection/connection_types.h"
#include "sdk/core/files/file_system.h"
#include "sdk/core/text/strings.h"

namespace Client {

using namespace Vantor;

namespace {

void CopyEdited(const std::string& from, const std::string& to, const ContentEdit& edit) {
    FileSystem& files = FileSystem::Current();
    files.CreateDirectory(to);
    for (const std::string& name : files.ListFiles(from)) {
        std::string text = files.ReadAllText(JoinPath(from, name));
        // An empty edit is allowed and leaves the files as they are.
        if (edit) edit(name, text);
        files.WriteAllText(JoinPath(to, name), text);
    }
}

} // namespace

std::string WithTextColumn(const std::string& sheet, const std::string& language,
                           const std::function<std::string(const std::string& english)>& make) {
    std::string result;
    bool header = true;
    for (std::string_view rest = sheet; !rest.empty();) {
        // For a last line without a newline, find gives npos, which the clamp turns into the rest
        // of the text. The result then still ends with a newline.
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        result += line;
        // Blank lines and comments are copied as they are, and the first line that is neither
        // counts as the header.
        if (!line.empty() && !line.starts_with("//")) {
            if (header) {
                result += "," + language;
                header = false;
            } else {
                // Cell 1 holds the English text, and a row without it throws. The new cell is
                // quoted with inner quotes doubled: Say "hi" is written as "Say ""hi""".
                const SheetCells cells = CsvStream("row", line, ',').ReadRow().value();
                result += ",\"" + ReplaceAll(make(cells.at(1)), "\"", "\"\"") + '"';
            }
        }
        result += '\n';
    }
    return result;
}

std::string BuildEditedContent(const std::string& folder, const ContentEdit& sheets, const ContentEdit& texts) {
    const std::string built = JoinPath(folder, "built");
    FileSystem& files = FileSystem::Current();
    // The archive marks a finished build. A later call with the same folder returns it without
    // running its edits, so different edits need different folders.
    if (files.FileExists(JoinPath(built, GameLogic::GameContent::SharedArchiveFile))) return built;

    // Building reads the sheets with the game's types, as the game does when it starts.
    GameLogic::InitializeGameLogic({.RegisterTypes = RegisterConnectionTypes});

    CopyEdited(VELLMOOR_SOURCE_DIR "/content/sheets", JoinPath(folder, "sheets"), sheets);
    CopyEdited(VELLMOOR_SOURCE_DIR "/content/texts", JoinPath(folder, "texts"), texts);
    files.CreateDirectory(built);
    GameLogic::GameContent::Build(JoinPath(folder, "sheets"), JoinPath(folder, "texts"), VantTime::Epoch)
        .WriteTo(built);
    for (const char* media : {"Sounds", "Videos"}) {
        // Links spare a copy of the large media files, which no edit touches.
        QFile::link(QString(VELLMOOR_BUILD_DIR "/content/") + media, QString::fromStdString(JoinPath(built, media)));
    }
    return built;
}

} // namespace Client
