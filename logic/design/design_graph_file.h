// Design graphs as files: one JSON object with the family of the graph, its parameters, its nodes with their fields,
// and its connections. Loading checks what it reads and validates a chart's area; saving writes what loading reads.
//
//     {"graph": "HotspotChart", "name": "Driveway", "parameters": {},
//      "nodes": [{"guid": "a1", "kind": "AreaNode", "titleId": "HotspotTitle_Driveway"},
//                {"guid": "g1", "kind": "MergeGoalNode", "hotspotId": "DrivewayRemoveTrash1",
//                 "requirements": [{"itemType": "GardenGloves_03", "count": 1}]}],
//      "connections": [{"from": "g1", "output": "nextNodes", "to": "a1", "input": "firstHotspotNode"}]}
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "logic/design/design_graph.h"
#include "logic/vocabulary.h"
#include "sdk/config/sheets/spreadsheet_content.h"

namespace GameLogic {

struct HotspotDefinition;

namespace GraphTools {
class HotspotGraph;
}

namespace Design {

/// Throws `InvalidDataException`, naming what is wrong, for a file that is not a design graph.
std::unique_ptr<DesignGraph> LoadGraph(std::string_view json);
std::string SaveGraph(const DesignGraph& graph);

} // namespace Design

namespace GraphTools {

/// The rows of the hotspot sheet that the graph's configurable nodes build, in graph order. Throws for a node whose
/// row the config would refuse, such as a requirement of no item.
SpreadsheetContent ExportHotspotSheet(const HotspotGraph& graph);

/// One area's hotspots as a graph: a merge goal or an area unlock becomes a node, connected to the nodes of the
/// hotspots that it opens.
std::unique_ptr<HotspotGraph> ImportArea(std::span<const HotspotDefinition* const> hotspots, std::string_view area);

} // namespace GraphTools
} // namespace GameLogic
