// vellmoor-design: loads, checks and exports the design graphs of the estate's tasks.
#include <fmt/format.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "logic/config/build/game_content.h"
#include "logic/config/shared_game_config.h"
#include "logic/design/design_graph_file.h"
#include "logic/design/hotspot_chart.h"
#include "logic/design/hotspot_graph.h"
#include "logic/design/utility_node.h"
#include "logic/player/hotspots/hotspot_definition.h"
#include "sdk/config/sheets/game_config_helper.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/files/file_system.h"
#include "tools/tool_commands.h"

namespace GameLogic {

namespace {

constexpr std::string_view Usage = R"(Usage:
  vellmoor-design check GRAPH
      Loads a design graph and says what it holds. For a chart, it lists the area's tasks in the order in which
      they are reached, the stray and the duplicate ones, and what the merge goals ask for and give; an area that
      is not valid fails.
  vellmoor-design export GRAPH OUT_CSV
      Writes the rows of the hotspot sheet that a hotspot graph builds.
  vellmoor-design import ARCHIVE AREA OUT_GRAPH
      Draws the hotspots of one area of a built config archive as a hotspot graph.
  vellmoor-design rewards CHART OUT_GRAPH
      Hands out experience and chests to a chart's merge goals, the hardest first, and saves the chart.
)";

// The bytes become the string one for one, with no decoding and no change of line ends, so
// LoadGraph sees the file as it is.
std::string ReadText(const std::string& path) {
    const std::vector<uint8_t> bytes = FileSystem::Current().ReadAllBytes(path);
    return {bytes.begin(), bytes.end()};
}

// The text is copied into a byte vector because the file system call takes bytes; the string
// behind the view need only live until this returns.
void WriteText(const std::string& path, std::string_view text) {
    FileSystem::Current().ReplaceAtomically(path, std::vector<uint8_t>(text.begin(), text.end()));
}

// Keeps the order of the given list, which matters for the connected tasks, and gives "none" for
// an empty list so that a report line is never blank.
std::string Names(const std::vector<HotspotChart::HotspotNode*>& nodes) {
    std::vector<std::string> names;
    for (const HotspotChart::HotspotNode* node : nodes) names.push_back(EnumToString(node->hotspotId));
    return names.empty() ? "none" : fmt::format("{}", fmt::join(names, ", "));
}

// True needs both an area node and its isValidated flag. The lists are printed before the verdict,
// so a failing area still shows what it holds.
bool CheckChart(const HotspotChart::HotspotGraph& chart) {
    const HotspotChart::AreaNode* area = chart.GetAreaNode();
    if (!area) {
        fmt::print("The chart has no single area node.\n");
        return false;
    }
    fmt::print("Area {}: {} connected tasks\n", area->titleId, area->connectedNodeCount);
    fmt::print("  connected: {}\n  stray: {}\n  duplicate: {}\n", Names(area->connectedNodes), Names(area->strayNodes),
               Names(area->duplicateNodes));
    // No line end follows either value here, so a value that didn't end in one would run into the
    // next line of the report.
    fmt::print("Requirements in base items:\n{}Rewards in base items:\n{}", area->RequirementsToString,
               area->RewardsToString);
    fmt::print("{}\n", area->isValidated ? "The area is valid." : "The area is not valid.");
    return area->isValidated;
}

// The type of the loaded graph picks the report: a chart can fail through CheckChart, while
// another graph that loads is just counted and gives 0. The chart pointer borrows from graph,
// which has to stay alive beside it.
int Check(Arguments arguments) {
    const auto graph = Design::LoadGraph(ReadText(arguments[0]));
    if (const auto* chart = dynamic_cast<const HotspotChart::HotspotGraph*>(graph.get()))
        return CheckChart(*chart) ? 0 : FailureStatus;
    fmt::print("{} nodes, {} connections\n", graph->Nodes().size(), graph->Connections().size());
    return 0;
}

// Returns a reference into its argument, so the caller must keep the graph alive, as Export does
// with its local. GraphTools::HotspotGraph is another type than the HotspotChart::HotspotGraph
// that Check and Rewards look for, so a chart is refused here.
const GraphTools::HotspotGraph& AsHotspotGraph(const Design::DesignGraph& graph) {
    const auto* hotspots = dynamic_cast<const GraphTools::HotspotGraph*>(&graph);
    if (!hotspots) throw InvalidDataException("The graph is not a hotspot graph");
    return *hotspots;
}

// Loading, the type check and the building of the sheet come before the write, so an exception in
// them leaves OUT_CSV untouched.
int Export(Arguments arguments) {
    const auto graph = Design::LoadGraph(ReadText(arguments[0]));
    const SpreadsheetContent sheet = GraphTools::ExportHotspotSheet(AsHotspotGraph(*graph));
    FileSystem::Current().ReplaceAtomically(arguments[1], GameConfigHelper::EncodeRawSheet(sheet));
    return 0;
}

int Import(Arguments arguments) {
    const auto config = ImportSharedConfig(ConfigArchive::FromFile(arguments[0]));
    // These are borrowed pointers to the config's definitions of all areas, so config must live
    // until ImportArea is done; the area's name goes along as its second argument.
    std::vector<const HotspotDefinition*> hotspots;
    for (const HotspotDefinition& hotspot : config->HotspotDefinitions.Values()) hotspots.push_back(&hotspot);
    const auto graph = GraphTools::ImportArea(hotspots, arguments[1]);
    // An area name that matches nothing ends here, before the write, instead of replacing
    // OUT_GRAPH with an empty graph.
    if (graph->Nodes().empty()) throw ArgumentException(fmt::format("The config has no tasks in {}", arguments[1]));
    WriteText(arguments[2], Design::SaveGraph(*graph));
    return 0;
}

int Rewards(Arguments arguments) {
    const auto graph = Design::LoadGraph(ReadText(arguments[0]));
    const auto utilities = graph->NodesOf<HotspotChart::UtilityNode>();
    if (!dynamic_cast<HotspotChart::HotspotGraph*>(graph.get()))
        throw InvalidDataException("The graph is not a hotspot chart");
    // SetRewards is a method of the utility node, so a chart without one gets a new node, which is
    // then saved with the chart. With several, the first does the work.
    if (utilities.empty()) {
        graph->AddNode<HotspotChart::UtilityNode>().SetRewards();
    } else {
        utilities.front()->SetRewards();
    }
    WriteText(arguments[1], Design::SaveGraph(*graph));
    return 0;
}

// The two counts agree with the arguments that each handler indexes: Import reads up to
// arguments[2] and has 3. Change them together, since the handlers don't check the count
// themselves.
constexpr ToolCommand Commands[] = {
    {"check", 1, 1, Check},
    {"export", 2, 2, Export},
    {"import", 3, 3, Import},
    {"rewards", 2, 2, Rewards},
};

} // namespace

} // namespace GameLogic

int main(int argc, char** argv) {
    // The program's own name is skipped, so the tool's arguments start with the command's name.
    const GameLogic::Tool tool{.Name = "vellmoor-design", .Usage = GameLogic::Usage, .Commands = GameLogic::Commands};
    return GameLogic::RunTool(tool, std::vector<std::string>(argv + 1, argv + argc));
}
