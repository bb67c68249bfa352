/*
 * Carries out the wiring of design graphs. The graph owns the nodes and one list of connections,
 * while a node holds its ports and a pointer back to the graph, so a node answers questions about
 * its wiring by scanning the graph's list. That pointer is set on adoption, and the wiring of a
 * node can be asked for only after that. A change to the connections is completed first and then
 * reported to both ends, so a callback sees the new state.
 */
#include "logic/design/design_graph.h"

#include <algorithm>
#include <random>

#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"

namespace GameLogic::Design {

using namespace Vantor;

namespace {

/// 32 hexadecimal digits, as editors write node identifiers.
std::string FreshGuid() {
    static std::mt19937_64 generator{std::random_device{}()};
    // Each 64-bit draw is padded to 16 digits; without the padding a small number would shorten
    // the identifier.
    return Format("{0:x16}{1:x16}", generator(), generator());
}

} // namespace

const DesignPort* DesignNode::FindPort(std::string_view name) const {
    const auto found = std::ranges::find(_ports, name, &DesignPort::Name);
    return found == _ports.end() ? nullptr : &*found;
}

std::vector<DesignNode*> DesignNode::ConnectedNodes(std::string_view port) const {
    std::vector<DesignNode*> nodes;
    for (const DesignConnection& connection : _graph->Connections()) {
        // A port name is unique in its node and has one direction, so at most one of the two tests
        // matches a connection. A node joined to the port by two connections is listed twice.
        if (connection.From == this && connection.Output == port) nodes.push_back(connection.To);
        if (connection.To == this && connection.Input == port) nodes.push_back(connection.From);
    }
    return nodes;
}

bool DesignNode::IsConnected(std::string_view port) const {
    return !ConnectedNodes(port).empty();
}

DesignNode* DesignNode::InputValue(std::string_view port) const {
    for (const DesignConnection& connection : _graph->Connections()) {
        // The first matching connection settles the result, even when its output hands over null;
        // later ones are not tried.
        if (connection.To == this && connection.Input == port) return connection.From->OutputValue(connection.Output);
    }
    return nullptr;
}

void DesignNode::AddPort(std::string name, PortDirection direction) {
    // Connections refer to a port by name alone, so two ports of one node may not share a name.
    if (HasPort(name)) throw ArgumentException(Format("Port {0} exists already", name), "name");
    _ports.push_back({std::move(name), direction});
}

void DesignNode::RemovePort(std::string_view name) {
    const auto found = std::ranges::find(_ports, name, &DesignPort::Name);
    if (found == _ports.end()) return;
    // A node that has not been adopted, for instance in its constructor, has no graph and hence no
    // connections to drop.
    if (_graph) _graph->DropConnectionsOf(*this, name);
    // Searched for again because the callbacks of the dropped connections may have changed
    // `_ports`, which would leave `found` dangling.
    _ports.erase(std::ranges::find(_ports, name, &DesignPort::Name));
}

void DesignGraph::Adopt(std::unique_ptr<DesignNode> node, std::string guid) {
    if (guid.empty()) {
        do guid = FreshGuid();
        while (FindNode(guid));
    }
    if (FindNode(guid)) throw ArgumentException(Format("A node with the id {0} exists already", guid), "guid");
    node->_guid = std::move(guid);
    node->_graph = this;
    _nodes.push_back(std::move(node));
    // Called last, when the node has its identifier, its graph and its place in the list, so an
    // override can already use all three. `node` itself is empty after the move.
    _nodes.back()->OnAddedToGraph();
}

void DesignGraph::RemoveNode(DesignNode& node) {
    // Loops over a copy of the ports, since a callback may add or remove ports meanwhile. The
    // connections must go before the node does, because they hold plain pointers to it.
    for (const DesignPort& port : std::vector(node.Ports())) DropConnectionsOf(node, port.Name);
    std::erase_if(_nodes, [&](const auto& held) { return held.get() == &node; });
}

std::vector<DesignNode*> DesignGraph::Nodes() const {
    std::vector<DesignNode*> nodes;
    for (const auto& node : _nodes) nodes.push_back(node.get());
    return nodes;
}

DesignNode* DesignGraph::FindNode(std::string_view guid) const {
    for (const auto& node : _nodes) {
        if (node->Guid() == guid) return node.get();
    }
    return nullptr;
}

void DesignGraph::Connect(DesignNode& from, std::string_view output, DesignNode& to, std::string_view input) {
    const DesignPort* out = from.FindPort(output);
    const DesignPort* in = to.FindPort(input);
    if (!out || out->Direction != PortDirection::Output)
        throw ArgumentException(Format("{0} has no output {1}", from.Kind(), output), "output");
    if (!in || in->Direction != PortDirection::Input)
        throw ArgumentException(Format("{0} has no input {1}", to.Kind(), input), "input");
    if (&from.Graph() != this || &to.Graph() != this)
        throw ArgumentException("Both nodes must belong to the graph", "from");

    DesignConnection connection{&from, std::string(output), &to, std::string(input)};
    // A repeated connection also leaves the nodes without a second notification.
    if (std::ranges::find(_connections, connection) != _connections.end()) return;
    _connections.push_back(connection);
    // Passes the local copy, not the element of the list: a callback that connects something else
    // may make the list reallocate.
    Notify(connection);
}

void DesignGraph::Disconnect(DesignNode& from, std::string_view output, DesignNode& to, std::string_view input) {
    const DesignConnection connection{&from, std::string(output), &to, std::string(input)};
    const auto found = std::ranges::find(_connections, connection);
    if (found == _connections.end()) return;
    _connections.erase(found);
    Notify(connection);
}

void DesignGraph::DropConnectionsOf(const DesignNode& node, std::string_view port) {
    // The dropped connections are gathered and reported only after the erasing is done, because a
    // callback may change `_connections` itself.
    std::vector<DesignConnection> dropped;
    std::erase_if(_connections, [&](const DesignConnection& connection) {
        const bool drop = (connection.From == &node && connection.Output == port) ||
                          (connection.To == &node && connection.Input == port);
        if (drop) dropped.push_back(connection);
        return drop;
    });
    for (const DesignConnection& connection : dropped) Notify(connection);
}

void DesignGraph::Notify(const DesignConnection& connection) {
    // The node at the output hears first. A node connected to itself is called twice, once for
    // each port.
    connection.From->OnConnectionChanged(connection.Output);
    connection.To->OnConnectionChanged(connection.Input);
}

const std::string* DesignGraph::FindParameter(std::string_view name) const {
    for (const auto& [key, value] : _parameters) {
        if (key == name) return &value;
    }
    return nullptr;
}

void DesignGraph::SetParameter(std::string_view name, std::string value) {
    for (auto& [key, held] : _parameters) {
        if (key == name) {
            // A replaced value keeps its parameter's place in the order.
            held = std::move(value);
            return;
        }
    }
    _parameters.emplace_back(std::string(name), std::move(value));
}

} // namespace GameLogic::Design
