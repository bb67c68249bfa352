// Where the pictures of items and merge chains go: a folder on the desktop for each run, and inside it a folder for
// each kind of item, chosen by the item's tags.
#pragma once

#include <string>
#include <string_view>

namespace GameLogic {
struct ItemDefinition;
struct MergeChainDefinition;
} // namespace GameLogic

namespace Client::VisualDumpFolders {

inline constexpr std::string_view DefaultCombinedFolderName = "VisualDump";
inline constexpr std::string_view DefaultSingleItemFolderName = "VisualDumpIndividual";

/// The picture folder of an item: the first tag of the fixed list that the item carries, or "General".
std::string GetSubfolderName(const GameLogic::ItemDefinition& item);

/// The chain's first item type's name up to its first "_": Bottle_01 gives Bottle.
std::string ChainName(const GameLogic::MergeChainDefinition& chain);

/// `root`/`name`, created when missing.
std::string PrepareFolder(const std::string& root, std::string_view name);

/// The picture of a chain: its name with ".png", or with "2.png" when that file exists, which a third picture
/// overwrites.
std::string ChainPicturePath(const std::string& folder, std::string_view chainName);

/// The user's desktop folder.
std::string DesktopFolder();

} // namespace Client::VisualDumpFolders
