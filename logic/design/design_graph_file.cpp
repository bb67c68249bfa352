/*
 * Turns design graphs into JSON text and back, and converts between hotspot graphs and hotspot
 * definitions. Each family of graphs has a list of codecs, found by a node's kind, that create a
 * node and read or write its fields. Loading chooses the family, then makes the parameters, the
 * nodes and the connections in that order, since a connection can be made only between ports that
 * exist. The helpers at the top read single members and report bad content as an
 * `InvalidDataException`. Apart from the files, a graph can be exported as a sheet, and the
 * definitions of one area can be imported as a graph.
 */
#include "logic/design/design_graph_file.h"

#include <nlohmann/json.hpp>

#include <functional>

#include "logic/board/items/item_definition.h"
#include "logic/config/build/sheet_writer.h"
#include "logic/design/hotspot_chart.h"
#include "logic/design/hotspot_graph.h"
#include "logic/design/progress_graph.h"
#include "logic/design/sketch_nodes.h"
#include "logic/design/utility_node.h"
#include "logic/player/requirements/requirements.h"
#include "sdk/core/enum.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"
#include "sdk/core/text/strings.h"

namespace GameLogic {

using namespace Vantor;
using Json = nlohmann::ordered_json;

namespace {

// These names are stored in the files and matched on loading, so a renamed family no longer
// recognises the files saved under its former name.
constexpr std::string_view HotspotGraphFamily = "HotspotGraph";
constexpr std::string_view HotspotChartFamily = "HotspotChart";
constexpr std::string_view ProgressGraphFamily = "ProgressGraph";

// Being `noreturn`, it lets a function such as `CodecOf` end in a call to it without returning a
// value.
[[noreturn]] void Fail(std::string_view what) {
    throw InvalidDataException(std::string(what));
}

/// The member, or null when it is absent; a member of the wrong kind fails.
const Json& Member(const Json& object, std::string_view name, Json::value_t kind) {
    // A default-made value is null, and as a static it can be returned by reference. Callers test
    // it with `is_null()`; an explicit null in the file is treated in the same way as a missing
    // member.
    static const Json absent;
    // In a value that is no object, `find` finds nothing, and each member would seem absent. That
    // is why callers check `is_object()` first.
    const auto found = object.find(name);
    if (found == object.end() || found->is_null()) return absent;
    // The parser stores a number such as 5 as unsigned and -5 as signed. `is_number_integer()` is
    // true for both, while a plain comparison of the types would refuse the 5.
    const bool numberMatches = kind == Json::value_t::number_integer && found->is_number_integer();
    const bool floatMatches = kind == Json::value_t::number_float && found->is_number();
    if (found->type() != kind && !numberMatches && !floatMatches)
        Fail(Format("The member {0} should be {1}, not {2}", name, Json(kind).type_name(), found->type_name()));
    return *found;
}

std::string Text(const Json& object, std::string_view name, std::string fallback = "") {
    const Json& value = Member(object, name, Json::value_t::string);
    return value.is_null() ? fallback : value.get<std::string>();
}

int32_t Integer(const Json& object, std::string_view name, int32_t fallback = 0) {
    const Json& value = Member(object, name, Json::value_t::number_integer);
    if (value.is_null()) return fallback;
    // Read as 64 bits so that the range test sees the number before it is narrowed: 3000000000
    // fails here instead of turning into another 32-bit value.
    const int64_t number = value.get<int64_t>();
    if (number < INT32_MIN || number > INT32_MAX) Fail(Format("The member {0} is out of range: {1}", name, number));
    return static_cast<int32_t>(number);
}

// An absent flag reads as false. A flag that should default to true would need a fallback, as
// `Integer` has.
bool Boolean(const Json& object, std::string_view name) {
    const Json& value = Member(object, name, Json::value_t::boolean);
    return !value.is_null() && value.get<bool>();
}

template <NamedEnum E>
E EnumValue(const Json& object, std::string_view name, E fallback) {
    const Json& value = Member(object, name, Json::value_t::string);
    // The fallback covers only an absent or null member. A name that the enum lacks is an error,
    // so a misspelling does not pass as the default.
    if (value.is_null()) return fallback;
    const Nullable<E> parsed = TryParseEnum<E>(value.get<std::string>());
    if (!parsed) Fail(Format("{0} is no {1}", QuotedValue(value.get<std::string>()), EnumTableOf<E>().Name()));
    return *parsed;
}

template <NamedEnum E>
E EnumText(const Json& value) {
    // An entry of a list has no fallback: a null or a number among the names fails, and the
    // message shows the offending value.
    if (!value.is_string()) Fail(Format("Expected the name of a {0}, not {1}", EnumTableOf<E>().Name(), value.dump()));
    const Nullable<E> parsed = TryParseEnum<E>(value.get<std::string>());
    if (!parsed) Fail(Format("{0} is no {1}", QuotedValue(value.get<std::string>()), EnumTableOf<E>().Name()));
    return *parsed;
}

const Json& List(const Json& object, std::string_view name) {
    // Static, so that the reference outlives the call. A loop over an absent list then simply runs
    // zero times.
    static const Json empty = Json::array();
    const Json& value = Member(object, name, Json::value_t::array);
    return value.is_null() ? empty : value;
}

template <NamedEnum E>
std::vector<E> EnumList(const Json& object, std::string_view name) {
    std::vector<E> values;
    for (const Json& entry : List(object, name)) values.push_back(EnumText<E>(entry));
    return values;
}

template <NamedEnum E>
Json EnumListJson(const std::vector<E>& values) {
    // Starting from `array()` makes an empty list come out as `[]`; a default-made value would
    // stay null.
    Json list = Json::array();
    for (const E value : values) list.push_back(EnumToString(value));
    return list;
}

/// Pairs of an item type and a number, under the given name for the number.
template <class Pair, auto ItemMember, auto CountMember>
std::vector<Pair> Pairs(const Json& object, std::string_view name, std::string_view countName) {
    std::vector<Pair> pairs;
    for (const Json& entry : List(object, name)) {
        if (!entry.is_object()) Fail(Format("An entry of {0} should be an object", name));
        Pair pair;
        // An entry without a type becomes `None` and one without a number becomes 0; the pair is
        // kept either way.
        pair.*ItemMember = EnumValue(entry, "itemType", ItemType::None);
        pair.*CountMember = Integer(entry, countName);
        pairs.push_back(pair);
    }
    return pairs;
}

// The reverse of `Pairs`: with the name "quantity", a pair of two comes out with its `itemType`
// and `"quantity": 2`. Reading must be given the same name, or the number is taken as absent and
// becomes 0.
template <class Pair, auto ItemMember, auto CountMember>
Json PairsJson(const std::vector<Pair>& pairs, std::string_view countName) {
    Json list = Json::array();
    for (const Pair& pair : pairs) {
        Json entry;
        entry["itemType"] = EnumToString(pair.*ItemMember);
        entry[std::string(countName)] = pair.*CountMember;
        list.push_back(std::move(entry));
    }
    return list;
}

using ChartPair = HotspotChart::HotspotNodeItemPair;
// The members are template arguments, so each of these constants is a plain function pointer for
// one pair type. The number is a field named `count` in the chart family and `quantity` in the
// graph family.
constexpr auto ChartPairs = Pairs<ChartPair, &ChartPair::itemType, &ChartPair::count>;
constexpr auto ChartPairsJson = PairsJson<ChartPair, &ChartPair::itemType, &ChartPair::count>;
using Quantity = GraphTools::ItemQuantity;
constexpr auto Quantities = Pairs<Quantity, &Quantity::itemType, &Quantity::quantity>;
constexpr auto QuantitiesJson = PairsJson<Quantity, &Quantity::itemType, &Quantity::quantity>;

/// How one kind of node is made, filled from its file entry and written back.
struct NodeCodec {
    // Must equal what `Kind()` of the node returns, because saving finds the codec by that name.
    std::string_view Kind;
    // Adds the node to the graph, which owns it from then on. An empty identifier is replaced by a
    // fresh one.
    std::function<Design::DesignNode&(Design::DesignGraph&, std::string guid)> Create;
    // Runs when the node is already in its graph, but before any connection of the file is made,
    // so it is the place to add the ports that those connections need.
    std::function<void(Design::DesignNode&, const Json&)> Read;
    // Adds to an entry that holds the identifier and the kind already, so a field may be called
    // neither `guid` nor `kind`.
    std::function<void(const Design::DesignNode&, Json&)> Write;
};

// Wraps functions for one node class so that codecs of different classes fit in one list. The
// casts rest on the choice by kind: `Read` gets the node that `Create` has just made, and `Write`
// a node whose `Kind()` named this codec. Within a family, a kind must therefore stand for one
// class.
template <class Node>
NodeCodec Codec(std::string_view kind, std::function<void(Node&, const Json&)> read,
                std::function<void(const Node&, Json&)> write) {
    return {kind,
            [](Design::DesignGraph& graph, std::string guid) -> Design::DesignNode& {
                return graph.AddNodeWithGuid<Node>(std::move(guid));
            },
            [read](Design::DesignNode& node, const Json& entry) { read(static_cast<Node&>(node), entry); },
            [write](const Design::DesignNode& node, Json& entry) { write(static_cast<const Node&>(node), entry); }};
}

// ---- The hotspot graph family ----

void ReadGraphHotspot(GraphTools::HotspotNode& node, const Json& entry) {
    node.hotspotId = EnumValue(entry, "hotspotId", HotspotId::None);
    for (const Json& output : List(entry, "outputs")) {
        if (!output.is_string()) Fail("An output should be a name");
        // Adding a port under a name that the node has already throws, so outputs that a new node
        // brings along are skipped, and a name listed twice counts once.
        if (!node.HasPort(output.get<std::string>())) node.AddDynamicOutput(output.get<std::string>());
    }
}

void WriteGraphHotspot(const GraphTools::HotspotNode& node, Json& entry) {
    entry["hotspotId"] = EnumToString(node.hotspotId);
    // A single output is left out of the file; on loading, the absent list adds no port, and the
    // node keeps those it was made with.
    if (node.outputs().size() > 1) entry["outputs"] = node.outputs();
}

// Built on the first call and shared afterwards. The place of a codec in the list has no effect as
// long as the kinds differ.
const std::vector<NodeCodec>& HotspotGraphCodecs() {
    static const std::vector<NodeCodec> codecs = {
        Codec<GraphTools::AreaNode>(
            "AreaNode",
            [](GraphTools::AreaNode& node, const Json& entry) {
                ReadGraphHotspot(node, entry);
                node.unlocks = EnumList<HotspotId>(entry, "unlocks");
                // A missing level means that the area is never unlocked by level; the general
                // fallback of 0 would be read as a real level.
                node.unlockedAtLevel = Integer(entry, "unlockedAtLevel", GraphTools::AreaNode::NeverUnlocked);
            },
            [](const GraphTools::AreaNode& node, Json& entry) {
                WriteGraphHotspot(node, entry);
                entry["unlocks"] = EnumListJson(node.unlocks);
                entry["unlockedAtLevel"] = node.unlockedAtLevel;
            }),
        Codec<GraphTools::MergeGoalNode>(
            "MergeGoalNode",
            [](GraphTools::MergeGoalNode& node, const Json& entry) {
                ReadGraphHotspot(node, entry);
                node.Requirements = Quantities(entry, "requirements", "quantity");
                node.Rewards = Quantities(entry, "rewards", "quantity");
            },
            [](const GraphTools::MergeGoalNode& node, Json& entry) {
                WriteGraphHotspot(node, entry);
                entry["requirements"] = QuantitiesJson(node.Requirements, "quantity");
                entry["rewards"] = QuantitiesJson(node.Rewards, "quantity");
            }),
        Codec<GraphTools::RelayHotspotNode>("RelayNode", ReadGraphHotspot, WriteGraphHotspot),
        Codec<GraphTools::HotspotNode>("HotspotNode", ReadGraphHotspot, WriteGraphHotspot),
    };
    return codecs;
}

// ---- The hotspot chart family ----

void ReadChartHotspot(HotspotChart::HotspotNode& node, const Json& entry) {
    node.hotspotId = EnumValue(entry, "hotspotId", HotspotId::None);
}

void WriteChartHotspot(const HotspotChart::HotspotNode& node, Json& entry) {
    entry["hotspotId"] = EnumToString(node.hotspotId);
}

// A braced list of name and value pairs becomes a JSON object. The names must match those that the
// `ItemNode` codec reads below.
Json SectionJson(const HotspotChart::ItemNodeSection& section) {
    return {{"level", section.level},
            {"spawns", section.spawns},
            {"decays", section.decays},
            {"storageCapacity", section.storageCapacity},
            {"decayTimeInSeconds", section.decayTimeInSeconds}};
}

// `AreaNode` and `MergeGoalNode` are kinds of the hotspot graph family as well, but with other
// classes and other fields. A kind therefore identifies a codec only together with its family.
const std::vector<NodeCodec>& HotspotChartCodecs() {
    using namespace HotspotChart;
    static const std::vector<NodeCodec> codecs = {
        Codec<AreaNode>(
            "AreaNode", [](AreaNode& node, const Json& entry) { node.titleId = Text(entry, "titleId"); },
            [](const AreaNode& node, Json& entry) { entry["titleId"] = node.titleId; }),
        Codec<MergeGoalNode>(
            "MergeGoalNode",
            [](MergeGoalNode& node, const Json& entry) {
                ReadChartHotspot(node, entry);
                node.Requirements = ChartPairs(entry, "requirements", "count");
                node.Rewards = ChartPairs(entry, "rewards", "count");
                node.weight = Integer(entry, "weight");
                node.title = Text(entry, "title");
            },
            [](const MergeGoalNode& node, Json& entry) {
                WriteChartHotspot(node, entry);
                entry["requirements"] = ChartPairsJson(node.Requirements, "count");
                entry["rewards"] = ChartPairsJson(node.Rewards, "count");
                entry["weight"] = node.weight;
                entry["title"] = node.title;
            }),
        Codec<AreaLockNode>(
            "AreaLockNode",
            [](AreaLockNode& node, const Json& entry) {
                ReadChartHotspot(node, entry);
                node.unlocks = EnumList<HotspotId>(entry, "unlocks");
            },
            [](const AreaLockNode& node, Json& entry) {
                WriteChartHotspot(node, entry);
                entry["unlocks"] = EnumListJson(node.unlocks);
            }),
        Codec<SearchNode>(
            "SearchNode", [](SearchNode& node, const Json& entry) { node.keyword = Text(entry, "keyword"); },
            [](const SearchNode& node, Json& entry) { entry["keyword"] = node.keyword; }),
        Codec<UtilityNode>(
            "UtilityNode", [](UtilityNode& node, const Json& entry) { node.xp = Text(entry, "xp"); },
            [](const UtilityNode& node, Json& entry) { entry["xp"] = node.xp; }),
        Codec<ItemNode>(
            "ItemNode",
            [](ItemNode& node, const Json& entry) {
                node.itemName = Text(entry, "itemName");
                node.spawnStyle = EnumValue(entry, "spawnStyle", SpawnStyle::NoSpawn);
                for (const Json& section : List(entry, "sections")) {
                    if (!section.is_object()) Fail("A section should be an object");
                    // The section is appended first and then filled in place, so the sections keep
                    // the order of the file.
                    node.AppendNewSection();
                    // The section just added is the last one: after the third append of a node
                    // that began with none, its index is 2.
                    ItemNodeSection& added = node.Section(node.Sections().size() - 1);
                    // An absent level keeps the one that the new section was given, while the
                    // other fields fall back to false or 0.
                    added.level = Integer(section, "level", added.level);
                    added.spawns = Boolean(section, "spawns");
                    added.decays = Boolean(section, "decays");
                    added.storageCapacity = Integer(section, "storageCapacity");
                    added.decayTimeInSeconds = Integer(section, "decayTimeInSeconds");
                }
            },
            [](const ItemNode& node, Json& entry) {
                entry["itemName"] = node.itemName;
                entry["spawnStyle"] = EnumToString(node.spawnStyle);
                Json sections = Json::array();
                for (const ItemNodeSection& section : node.Sections()) sections.push_back(SectionJson(section));
                entry["sections"] = std::move(sections);
            }),
        Codec<RandomNode>(
            "RandomNode",
            [](RandomNode& node, const Json& entry) {
                std::vector<float> weights;
                for (const Json& weight : List(entry, "fractionProbabilities")) {
                    // Whole numbers pass as well as fractions, so 1 and 0.5 may stand in the same
                    // list.
                    if (!weight.is_number()) Fail("A weight should be a number");
                    weights.push_back(weight.get<float>());
                }
                // The weights are handed over together once all have been read. Without the member
                // in the file, the node is given an empty list.
                node.SetFractionProbabilities(std::move(weights));
            },
            [](const RandomNode& node, Json& entry) { entry["fractionProbabilities"] = node.fractionProbabilities(); }),
        Codec<MarkerNode>(
            "MarkerNode",
            [](MarkerNode& node, const Json& entry) {
                // The fallback is the note that a new marker already carries, so a file without
                // one does not blank it; an absent texture becomes empty.
                node.note = Text(entry, "note", node.note);
                node.texture = Text(entry, "texture");
            },
            [](const MarkerNode& node, Json& entry) {
                entry["note"] = node.note;
                entry["texture"] = node.texture;
            }),
    };
    return codecs;
}

// ---- The progress graph ----

const std::vector<NodeCodec>& ProgressGraphCodecs() {
    using namespace ProgressStateMachine;
    // A plain `ProgressNode` has no fields to store, so its codec does nothing: the identifier,
    // the kind and the connections say all that the file holds about it.
    static const std::vector<NodeCodec> codecs = {
        Codec<ProgressNode>(
            "ProgressNode", [](ProgressNode&, const Json&) {}, [](const ProgressNode&, Json&) {}),
        Codec<DialogueNode>(
            "DialogueNode",
            [](DialogueNode& node, const Json& entry) {
                node.a = Integer(entry, "a");
                node.dialogueMode = EnumValue(entry, "dialogueMode", DialogMode::None);
                // Characters and their states fall back to `NoChange`, so an entry written by hand
                // needs to name only what differs. Saving writes them all.
                node.leftCharacter = EnumValue(entry, "leftCharacter", DialogCharacterType::NoChange);
                node.rightCharacter = EnumValue(entry, "rightCharacter", DialogCharacterType::NoChange);
                node.leftCharacterState = EnumValue(entry, "leftCharacterState", DialogCharacterState::NoChange);
                node.rightCharacterState = EnumValue(entry, "rightCharacterState", DialogCharacterState::NoChange);
                node.layout = EnumList<DialogLayoutEvent>(entry, "layout");
                node.localizationId = Text(entry, "localizationId");
                node.waitForConfirmation = Boolean(entry, "waitForConfirmation");
            },
            [](const DialogueNode& node, Json& entry) {
                entry["a"] = node.a;
                entry["dialogueMode"] = EnumToString(node.dialogueMode);
                entry["leftCharacter"] = EnumToString(node.leftCharacter);
                entry["rightCharacter"] = EnumToString(node.rightCharacter);
                entry["leftCharacterState"] = EnumToString(node.leftCharacterState);
                entry["rightCharacterState"] = EnumToString(node.rightCharacterState);
                entry["layout"] = EnumListJson(node.layout);
                entry["localizationId"] = node.localizationId;
                entry["waitForConfirmation"] = node.waitForConfirmation;
            }),
    };
    return codecs;
}

// Pairs the name of a family with a function that returns its codecs. Holding the function, not
// the list, lets the table be `constexpr` while each list is built when it is first asked for.
struct Family {
    std::string_view Name;
    const std::vector<NodeCodec>& (*Codecs)();
};

// A further family needs an entry here, a test in `FamilyOf` and a branch in `NewGraph`.
constexpr Family Families[] = {
    {HotspotGraphFamily, HotspotGraphCodecs},
    {HotspotChartFamily, HotspotChartCodecs},
    {ProgressGraphFamily, ProgressGraphCodecs},
};

// Finds the family by the graph's class. A foreign graph is the caller's mistake and not bad file
// content, hence the different exception.
std::string_view FamilyOf(const Design::DesignGraph& graph) {
    if (dynamic_cast<const GraphTools::HotspotGraph*>(&graph)) return HotspotGraphFamily;
    if (dynamic_cast<const HotspotChart::HotspotGraph*>(&graph)) return HotspotChartFamily;
    if (dynamic_cast<const ProgressStateMachine::ProgressGraph*>(&graph)) return ProgressGraphFamily;
    throw ArgumentException("The graph is of no family that files hold", "graph");
}

// Serves both directions: loading passes the kind that the file names, saving the one that the
// node reports. A kind that the family lacks fails in either case.
const NodeCodec& CodecOf(const Family& family, std::string_view kind) {
    for (const NodeCodec& codec : family.Codecs()) {
        if (codec.Kind == kind) return codec;
    }
    Fail(Format("A {0} holds no node of the kind {1}", family.Name, QuotedValue(kind)));
}

// Expects a name from `Families`, which the caller has checked: whatever is not one of the first
// two becomes a progress graph. Only the hotspot graph takes the name.
std::unique_ptr<Design::DesignGraph> NewGraph(std::string_view family, std::string name) {
    if (family == HotspotGraphFamily) return std::make_unique<GraphTools::HotspotGraph>(std::move(name));
    if (family == HotspotChartFamily) return std::make_unique<HotspotChart::HotspotGraph>();
    return std::make_unique<ProgressStateMachine::ProgressGraph>();
}

Design::DesignNode& NodeNamed(const Design::DesignGraph& graph, const Json& connection, std::string_view member) {
    const std::string guid = Text(connection, member);
    // A connection without this member looks for the empty identifier. No node has that one, as
    // `Adopt` replaces it, so the missing member fails like an unknown node.
    Design::DesignNode* node = graph.FindNode(guid);
    if (!node) Fail(Format("A connection names the node {0}, which the graph lacks", QuotedValue(guid)));
    return *node;
}

} // namespace

namespace Design {

// Returns a complete graph or throws. Until the return, the graph is held by a `unique_ptr`, so a
// failure halfway frees the nodes made so far.
std::unique_ptr<DesignGraph> LoadGraph(std::string_view text) {
    Json file;
    try {
        // A syntax error is passed on as the same exception type as the other faults of a file,
        // with the parser's own message inside.
        file = Json::parse(text);
    } catch (const Json::parse_error& error) {
        Fail(Format("The file is no JSON: {0}", error.what()));
    }
    if (!file.is_object()) Fail("The file should hold one object");

    const std::string familyName = Text(file, "graph");
    const auto family = std::ranges::find(Families, familyName, &Family::Name);
    if (family == std::end(Families)) Fail(Format("{0} is no kind of graph", QuotedValue(familyName)));
    // The family must be known before any node is read, because it decides which codecs apply.
    std::unique_ptr<DesignGraph> graph = NewGraph(familyName, Text(file, "name"));

    const Json& parameters = Member(file, "parameters", Json::value_t::object);
    if (!parameters.is_null()) {
        for (const auto& [name, value] : parameters.items()) {
            if (!value.is_string()) Fail(Format("The parameter {0} should be a text", name));
            graph->SetParameter(name, value.get<std::string>());
        }
    }

    for (const Json& entry : List(file, "nodes")) {
        if (!entry.is_object()) Fail("A node should be an object");
        const NodeCodec& codec = CodecOf(*family, Text(entry, "kind"));
        const std::string guid = Text(entry, "guid");
        // `Adopt` refuses a repeated identifier too, but with an `ArgumentException`; testing here
        // reports it as a fault of the file. An empty identifier is let through, since the node
        // will get a fresh one.
        if (!guid.empty() && graph->FindNode(guid)) Fail(Format("Two nodes have the id {0}", QuotedValue(guid)));
        // The node joins the graph before its fields are read, and its outputs are in place by the
        // time the connections are made.
        codec.Read(codec.Create(*graph, guid), entry);
    }

    for (const Json& connection : List(file, "connections")) {
        if (!connection.is_object()) Fail("A connection should be an object");
        DesignNode& from = NodeNamed(*graph, connection, "from");
        DesignNode& to = NodeNamed(*graph, connection, "to");
        try {
            // The nodes exist by now, so a connection may name them in any order. One that is
            // listed twice is made once.
            graph->Connect(from, Text(connection, "output"), to, Text(connection, "input"));
        } catch (const ArgumentException& error) {
            // A missing port, or one of the wrong direction, reaches this point as an
            // `ArgumentException`; here the cause lies in the file, so the type is changed and the
            // message kept.
            Fail(error.what());
        }
    }

    if (auto* progress = dynamic_cast<ProgressStateMachine::ProgressGraph*>(graph.get())) {
        if (const std::string current = Text(file, "current"); !current.empty()) {
            // A cast of null gives null, so an unknown identifier and a node that is no
            // `ProgressNode` both end in the failure below.
            progress->current = dynamic_cast<ProgressStateMachine::ProgressNode*>(graph->FindNode(current));
            if (!progress->current) Fail(Format("The current node {0} is not in the graph", QuotedValue(current)));
        }
    }
    // The checks wait until the nodes and connections are in place, so that they see the whole
    // graph.
    if (auto* hotspots = dynamic_cast<GraphTools::HotspotGraph*>(graph.get())) hotspots->Validate();
    for (auto* area : graph->NodesOf<HotspotChart::AreaNode>()) area->ValidateArea();
    return graph;
}

std::string SaveGraph(const DesignGraph& graph) {
    const std::string_view familyName = FamilyOf(graph);
    // Used without a test for the end because `FamilyOf` returns only names that stand in the
    // table, and throws otherwise.
    const Family& family = *std::ranges::find(Families, familyName, &Family::Name);

    // `ordered_json` keeps members in the order in which they are added, so saving the same graph
    // again gives the same text.
    Json file;
    file["graph"] = familyName;
    // Only this family has a name to store; for the others the member is left out, and loading
    // makes no use of it.
    if (const auto* hotspots = dynamic_cast<const GraphTools::HotspotGraph*>(&graph)) file["name"] = hotspots->Name;
    Json parameters = Json::object();
    for (const auto& [name, value] : graph.Parameters()) parameters[name] = value;
    file["parameters"] = std::move(parameters);

    Json nodes = Json::array();
    for (const DesignNode* node : graph.Nodes()) {
        Json entry;
        entry["guid"] = node->Guid();
        entry["kind"] = node->Kind();
        CodecOf(family, node->Kind()).Write(*node, entry);
        nodes.push_back(std::move(entry));
    }
    file["nodes"] = std::move(nodes);

    Json connections = Json::array();
    // Written in the order in which they were made. `InputValue` takes the first connection of an
    // input, so another order could give a node a different value after loading.
    for (const DesignConnection& connection : graph.Connections()) {
        connections.push_back({{"from", connection.From->Guid()},
                               {"output", connection.Output},
                               {"to", connection.To->Guid()},
                               {"input", connection.Input}});
    }
    file["connections"] = std::move(connections);

    if (const auto* progress = dynamic_cast<const ProgressStateMachine::ProgressGraph*>(&graph);
        progress && progress->current)
        file["current"] = progress->current->Guid();
    // Indented by two spaces, with a newline at the end of the file.
    return file.dump(2) + "\n";
}

} // namespace Design

namespace GraphTools {

SpreadsheetContent ExportHotspotSheet(const HotspotGraph& graph) {
    // The three texts are groups of columns, and each row below passes its cells in three groups
    // in the same order. A column added here needs its cell at the same place there.
    SheetWriter sheet("HotspotDefinitions", {"Id,Type,Area,TitleId,MergeBoardId,UnlockedAtLevel", "[OpenedHotspotId]",
                                             "[RequirementType],[RequirementId],[RequirementAmount]"});
    for (const Design::DesignNode* node : graph.Nodes()) {
        const auto* configurable = dynamic_cast<const IConfigurableHotspotNode*>(node);
        // Nodes that cannot give a definition get no row of their own.
        if (!configurable) continue;
        const HotspotDefinition definition = configurable->GetDefinition();

        SheetCells opens;
        for (const HotspotId opened : definition.OpensAfterCompletion.OrEmpty()) opens.push_back(EnumToString(opened));
        SheetCells requirements;
        for (const auto& requirement : definition.Requirements.OrEmpty()) {
            const auto* item = dynamic_cast<const PlayerItemRequirement*>(requirement.Get());
            // Only item requirements have a form in these columns; one of another type adds no
            // cells.
            if (!item) continue;
            // Each requirement must add exactly three cells, for type, id and amount, to match the
            // header. Two requirements make six cells, and leaving one out would shift those that
            // follow.
            requirements.push_back("Item");
            requirements.push_back(EnumToString(item->ItemRef.Key()));
            requirements.push_back(Format("{0}", item->Requirement));
        }
        sheet.AddRow({SheetCells{EnumToString(definition.Id), EnumToString(definition.Type),
                                 definition.Area.HasValue() ? *definition.Area : "",
                                 definition.TitleId.HasValue() ? *definition.TitleId : "",
                                 Format("{0}", definition.MergeBoardId), Format("{0}", definition.UnlockedAtLevel)},
                      std::move(opens), std::move(requirements)});
    }
    return sheet.ToSheet();
}

// Works in two passes. The first makes the nodes, the second connects them, because a goal may
// open a hotspot that comes later in the list.
std::unique_ptr<HotspotGraph> ImportArea(std::span<const HotspotDefinition* const> hotspots, std::string_view area) {
    auto graph = std::make_unique<HotspotGraph>(std::string(area));
    graph->SetParameter(HotspotGraph::AreaParameter, std::string(area));

    // Keeps each definition beside its node, so that the second pass can find a target by its id.
    std::vector<std::pair<const HotspotDefinition*, HotspotNode*>> imported;
    for (const HotspotDefinition* hotspot : hotspots) {
        // A hotspot without an area belongs to no import, not even one for an empty area name.
        if (!hotspot->Area.HasValue() || *hotspot->Area != area) continue;
        HotspotNode* node = nullptr;
        if (hotspot->Type == HotspotType::MergeGoal) {
            auto& goal = graph->AddNode<MergeGoalNode>();
            goal.SetDefinition(*hotspot);
            node = &goal;
        } else if (hotspot->Type == HotspotType::UnlockArea) {
            auto& unlock = graph->AddNode<AreaNode>();
            unlock.SetDefinition(*hotspot);
            unlock.unlockedAtLevel = hotspot->UnlockedAtLevel;
            node = &unlock;
        } else {
            // Hotspots of other types get no node. If a goal opens one, it is not found among the
            // imported ones and is given a relay, even when it lies in this area.
            continue;
        }
        node->hotspotId = hotspot->Id;
        imported.emplace_back(hotspot, node);
    }

    // A merge goal opens through its connections; an area unlock keeps its list. A task of another area is stood
    // for by a relay that carries its id, so that the goal's row still opens it when the graph is exported.
    std::vector<RelayHotspotNode*> outside;
    // Returns the relay for an id, making it on first use: two goals that open the same outside
    // task are connected to one relay.
    const auto outsideNode = [&](HotspotId opened) -> HotspotNode& {
        const auto found = std::ranges::find(outside, opened, &RelayHotspotNode::hotspotId);
        if (found != outside.end()) return **found;
        auto& relay = graph->AddNode<RelayHotspotNode>();
        relay.hotspotId = opened;
        // `emplace_back` returns a reference to the stored pointer, which is then dereferenced to
        // give the node.
        return *outside.emplace_back(&relay);
    };
    for (const auto& [hotspot, node] : imported) {
        if (!dynamic_cast<MergeGoalNode*>(node)) continue;
        // If a goal opens B and C and only B was imported, the goal is connected to B's own node
        // and to a relay for C, both from its default output.
        for (const HotspotId opened : hotspot->OpensAfterCompletion.OrEmpty()) {
            bool inArea = false;
            for (const auto& [other, target] : imported) {
                // The search does not stop at a match, so the goal is connected to each imported
                // hotspot with the id.
                if (other->Id != opened) continue;
                graph->Connect(*node, HotspotNode::DefaultOutput, *target, HotspotNode::DefaultInput);
                inArea = true;
            }
            if (!inArea)
                graph->Connect(*node, HotspotNode::DefaultOutput, outsideNode(opened), HotspotNode::DefaultInput);
        }
    }
    return graph;
}

} // namespace GraphTools
} // namespace GameLogic
