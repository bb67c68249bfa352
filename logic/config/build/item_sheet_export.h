// Turns definitions back into the sheets that they are built from, for editing tools. Each sheet has one row for each
// definition with that behaviour, and builds into the same definitions again.
#pragma once

#include <span>
#include <vector>

#include "logic/vocabulary.h"
#include "sdk/config/sheets/spreadsheet_content.h"

namespace GameLogic {

struct RotatingOfferGroupDefinition;

/// All of these throw for a kind of behaviour, or a value, that the sheets cannot spell.
namespace ItemsEditorExtensions {

using Items = std::span<const ItemDefinition* const>;

SpreadsheetContent ItemCsvCommon(Items items);
SpreadsheetContent ItemCsvMergeSame(Items items);
SpreadsheetContent ItemCsvMergeCollection(Items items);
SpreadsheetContent ItemsCsvActivation(Items items);
SpreadsheetContent ItemsCsvSpawn(Items items);
SpreadsheetContent ItemsCsvDecay(Items items);
SpreadsheetContent ItemsCsvChest(Items items);
SpreadsheetContent ItemsCsvCollectable(Items items);
SpreadsheetContent ItemsCsvBooster(Items items);
SpreadsheetContent ItemsCsvBubble(Items items);
SpreadsheetContent ItemsCsvSink(Items items);
SpreadsheetContent ItemsCsvConsumable(Items items);
SpreadsheetContent ItemsCsvPortal(Items items);
SpreadsheetContent ItemsCsvCharges(Items items);
SpreadsheetContent ItemsCsvTimeContainer(Items items);
/// The initial sequences that the items' producers use.
SpreadsheetContent ItemsCsvSequences(Items items);

SpreadsheetContent MergeChainsCsv(std::span<const MergeChainDefinition* const> chains);
SpreadsheetContent RotatingOffersCsv(std::span<const RotatingOfferGroupDefinition* const> groups);
SpreadsheetContent RotatingOfferGroupsCsv(std::span<const RotatingOfferGroupDefinition* const> groups);

/// All of the above.
std::vector<SpreadsheetContent> ExportSheets(const SharedGameConfig& config);

} // namespace ItemsEditorExtensions

} // namespace GameLogic
