// The node-and-port model that every design graph is drawn in: nodes with named input and output ports, and
// connections from an output to an input. The families of graphs give their nodes fields and meaning; this keeps
// the wiring, in the order in which it was made.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace GameLogic::Design {

enum class PortDirection { Input, Output };

struct DesignPort {
    std::string Name;
    PortDirection Direction = PortDirection::Input;
};

class DesignGraph;

class DesignNode {
public:
    virtual ~DesignNode() = default;
    DesignNode(const DesignNode&) = delete;
    DesignNode& operator=(const DesignNode&) = delete;

    /// The name by which graph files know the node's kind.
    virtual std::string_view Kind() const = 0;

    const std::string& Guid() const { return _guid; }
    DesignGraph& Graph() const { return *_graph; }

    const std::vector<DesignPort>& Ports() const { return _ports; }
    const DesignPort* FindPort(std::string_view name) const;
    bool HasPort(std::string_view name) const { return FindPort(name) != nullptr; }

    /// The nodes at the other end of the port's connections, in the order in which they were made.
    std::vector<DesignNode*> ConnectedNodes(std::string_view port) const;
    bool IsConnected(std::string_view port) const;

    /// What the node hands to an input that one of its outputs is connected to; none unless the kind says otherwise.
    virtual DesignNode* OutputValue(std::string_view port) { return nullptr; }
    /// The value of the output that the input is connected to first, or none.
    DesignNode* InputValue(std::string_view port) const;

protected:
    DesignNode() = default;

    /// Throws for a name that the node has already.
    void AddPort(std::string name, PortDirection direction);
    /// Drops the port's connections too. Does nothing for a port that the node lacks.
    void RemovePort(std::string_view name);

    /// Called after a connection to or from one of the node's ports is made or dropped.
    virtual void OnConnectionChanged(std::string_view port) {}
    /// Called once the node belongs to its graph.
    virtual void OnAddedToGraph() {}

private:
    friend class DesignGraph;

    std::string _guid;
    DesignGraph* _graph = nullptr;
    std::vector<DesignPort> _ports;
};

struct DesignConnection {
    DesignNode* From = nullptr;
    std::string Output;
    DesignNode* To = nullptr;
    std::string Input;

    bool operator==(const DesignConnection&) const = default;
};

class DesignGraph {
public:
    DesignGraph() = default;
    DesignGraph(const DesignGraph&) = delete;
    DesignGraph& operator=(const DesignGraph&) = delete;
    virtual ~DesignGraph() = default;

    /// A new node gets a fresh identifier unless one is given; an identifier that a node of the graph has throws.
    template <class Node, class... Args>
    Node& AddNode(Args&&... args) {
        auto node = std::make_unique<Node>(std::forward<Args>(args)...);
        Node& added = *node;
        Adopt(std::move(node), "");
        return added;
    }
    template <class Node>
    Node& AddNodeWithGuid(std::string guid) {
        auto node = std::make_unique<Node>();
        Node& added = *node;
        Adopt(std::move(node), std::move(guid));
        return added;
    }
    void RemoveNode(DesignNode& node);

    /// In the order in which they were added.
    std::vector<DesignNode*> Nodes() const;
    template <class Node>
    std::vector<Node*> NodesOf() const {
        std::vector<Node*> found;
        for (const auto& node : _nodes) {
            if (auto* ofKind = dynamic_cast<Node*>(node.get())) found.push_back(ofKind);
        }
        return found;
    }
    DesignNode* FindNode(std::string_view guid) const;

    /// Throws unless `output` is an output of `from` and `input` an input of `to`. A connection that exists already
    /// is not made twice.
    void Connect(DesignNode& from, std::string_view output, DesignNode& to, std::string_view input);
    void Disconnect(DesignNode& from, std::string_view output, DesignNode& to, std::string_view input);
    const std::vector<DesignConnection>& Connections() const { return _connections; }

    /// The graph's exposed parameters, by name, in the order in which they were added.
    const std::vector<std::pair<std::string, std::string>>& Parameters() const { return _parameters; }
    const std::string* FindParameter(std::string_view name) const;
    void SetParameter(std::string_view name, std::string value);

private:
    friend class DesignNode;

    void Adopt(std::unique_ptr<DesignNode> node, std::string guid);
    void DropConnectionsOf(const DesignNode& node, std::string_view port);
    static void Notify(const DesignConnection& connection);

    std::vector<std::unique_ptr<DesignNode>> _nodes;
    std::vector<DesignConnection> _connections;
    std::vector<std::pair<std::string, std::string>> _parameters;
};

} // namespace GameLogic::Design
