/*
 * Works out where the pictures of items and chains are stored. An item's tags choose its
 * subfolder, a chain's first item gives the file name, and what is already on disk decides between
 * two file names. Only PrepareFolder changes the disk; the others just return names or paths.
 */
#include "client/debug/dumps/visual_dump_folders.h"

#include <QStandardPaths>
#include <algorithm>
#include <array>
#include <utility>

#include "logic/board/chains/merge_chain_definition.h"
#include "logic/board/items/item_definition.h"
#include "sdk/core/enum.h"
#include "sdk/core/files/file_system.h"
#include "sdk/core/text/unicode.h"

namespace Client::VisualDumpFolders {

using namespace Vantor;

namespace {

constexpr std::string_view GeneralFolder = "General";

// The first that an item carries wins, in this order.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> TagFolders = {{
    {"Orrith", "Orrith Event Items"},
    {"Cassimer", "Cassimer Wendleigh Event Items"},
    {"Quessa", "Quessa & Vintha Event Items"},
    {"Box", "Boxes"},
    {"Halloween", "Halloween Event Items"},
    {"XMas", "Christmas Event Items"},
    {"Valentine", "Valentine Event Items"},
    {"StPatricks", "StPatricks Event Items"},
}};

} // namespace

std::string GetSubfolderName(const GameLogic::ItemDefinition& item) {
    const std::vector<std::string>& tags = item.Tags.OrEmpty();
    // The outer loop follows the table, not the item's tags, so an item tagged "XMas" and "Box"
    // goes to "Boxes" whichever tag comes first on it.
    for (const auto& [tag, folder] : TagFolders) {
        if (std::ranges::find(tags, tag) != tags.end()) return std::string(folder);
    }
    return std::string(GeneralFolder);
}

std::string ChainName(const GameLogic::MergeChainDefinition& chain) {
    const std::string name = EnumToString(chain.First());
    // In Bottle_01 the "_" is at index 6, so six characters are kept. Without a "_", `find`
    // returns npos and the whole name stays.
    return std::string(Trim(std::string_view(name).substr(0, name.find('_'))));
}

std::string PrepareFolder(const std::string& root, std::string_view name) {
    const std::string folder = JoinPath(root, name);
    FileSystem::Current().CreateDirectory(folder);
    return folder;
}

std::string ChainPicturePath(const std::string& folder, std::string_view chainName) {
    const std::string first = JoinPath(folder, std::string(chainName) + ".png");
    // The answer depends on the disk, so a picture must be saved before the next path is asked
    // for; otherwise two chains of one name get the same path.
    if (!FileSystem::Current().FileExists(first)) return first;
    return JoinPath(folder, std::string(chainName) + "2.png");
}

std::string DesktopFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation).toStdString();
}

} // namespace Client::VisualDumpFolders
