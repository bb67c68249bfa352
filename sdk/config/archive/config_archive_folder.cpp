// The folder form of an archive, in which tools can look at the entries one by one.

#include "sdk/config/archive/config_archive.h"
#include "sdk/config/parse_error.h"
#include "sdk/core/files/file_system.h"
#include "sdk/core/text/format.h"
#include "sdk/core/text/parse.h"
#include "sdk/core/text/strings.h"
#include "sdk/core/text/unicode.h"

namespace Vantor {
namespace {

constexpr std::string_view IndexFileName = "Index.txt";

// Entry names come from outside and must not lead anywhere but into the folder.
std::string EntryPath(const std::string& directory, std::string_view name) {
    // The length of 3 is given because a view made from the literal alone would stop at the zero
    // character and hold just the two slashes.
    constexpr std::string_view Forbidden("/\\\0", 3);
    // The two dot names hold no forbidden character, yet they mean the folder itself and its
    // parent, so they are tested on their own.
    if (name.empty() || name == "." || name == ".." || name.find_first_of(Forbidden) != std::string_view::npos) {
        throw InvalidDataException(
            Format("The archive entry name '{0}' cannot be used as a file name", QuotedValue(name)));
    }
    return JoinPath(directory, name);
}

// Shortens a path for error messages: "configs/live/" gives "live". Without any slash the search
// gives npos, and adding 1 wraps it to 0, so the whole string is kept.
std::string_view FolderName(std::string_view directory) {
    while (directory.ends_with('/')) directory.remove_suffix(1);
    return directory.substr(directory.find_last_of('/') + 1);
}

} // namespace

ConfigArchive::DirectoryIndex ConfigArchive::ReadDirectoryIndex(const std::string& directory) {
    const std::vector<std::string> lines = FileSystem::Current().ReadAllLines(JoinPath(directory, IndexFileName));

    // An empty file is treated as one with an empty header line, which the test below refuses.
    // Past that test there is at least one line, as subspan(1) further down requires.
    const auto header = Split(lines.empty() ? std::string_view() : lines.front(), ' ');
    if (header.size() != 3 || header[0] != IndexFileHeaderMagic) {
        throw ParseError(Format("Invalid archive {0}/Index.txt header prefix", FolderName(directory)));
    }
    DirectoryIndex index{.Version = ContentHash::ParseString(header[1]),
                         .CreatedAt = VantTime::FromMillisecondsSinceEpoch(ParseNumber<int64_t>(header[2]))};

    for (const std::string& line : std::span(lines).subspan(1)) {
        if (IsBlank(line)) continue;
        const auto row = Split(line, ' ');
        if (row.size() != 2) {
            throw ParseError(
                Format("Invalid row in archive {0}/Index.txt: '{1}'", FolderName(directory), QuotedValue(line)));
        }
        index.Entries.emplace_back(row[0], ContentHash::ParseString(row[1]));
    }
    return index;
}

// Takes the version, the hashes and the order from the index without comparing them with the
// files. A file edited by hand thus still carries its listed hash until VerifyContent is called.
ConfigArchive ConfigArchive::FromDirectory(const std::string& directory) {
    const DirectoryIndex index = ReadDirectoryIndex(directory);
    std::vector<ConfigArchiveEntry> entries;
    for (const auto& [name, hash] : index.Entries) {
        entries.emplace_back(name, hash, CompressionAlgorithm::None,
                             FileSystem::Current().ReadAllBytes(EntryPath(directory, name)));
    }
    return {index.Version, index.CreatedAt, std::move(entries)};
}

void ConfigArchive::WriteToDirectory(const std::string& directory) const {
    // All names are checked before the first file is written.
    std::vector<std::string> paths;
    for (const ConfigArchiveEntry& entry : _entries) paths.push_back(EntryPath(directory, entry.Name()));

    FileSystem& files = FileSystem::Current();
    files.CreateDirectory(directory);
    std::string index = Format("{0} {1} {2}\n", IndexFileHeaderMagic, _version, _createdAt.MillisecondsSinceEpoch);
    for (size_t i = 0; i < _entries.size(); ++i) {
        // Written uncompressed, because FromDirectory marks all entries as such. The listed hash
        // still fits, being that of the uncompressed bytes.
        files.WriteAllBytes(paths[i], _entries[i].Uncompress());
        index += Format("{0} {1}\n", _entries[i].Name(), _entries[i].Hash());
    }
    // The index goes last, so if writing an entry throws, no index is written for the incomplete
    // set.
    files.WriteAllText(JoinPath(directory, IndexFileName), index);
}

} // namespace Vantor
