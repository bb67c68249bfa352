/*
 * Walks a graph of steps one at a time: the graph remembers the current node, and moving on hands
 * that role to the node behind its exit.
 */
#include "logic/design/progress_graph.h"

#include "sdk/core/logging/engine_log.h"

namespace GameLogic::ProgressStateMachine {

using namespace Vantor;

ProgressNode::ProgressNode() {
    AddPort(std::string(EnterPort), Design::PortDirection::Input);
    AddPort(std::string(ExitPort), Design::PortDirection::Output);
}

void ProgressNode::OnEnter() {
    if (auto* graph = dynamic_cast<ProgressGraph*>(&Graph())) graph->current = this;
}

void ProgressNode::MoveNext() {
    auto* graph = dynamic_cast<ProgressGraph*>(&Graph());
    if (!graph || graph->current != this) {
        EngineLog::Write(EngineLogType::Warning, "Node isn't active");
        return;
    }
    // The first connected progress node wins and other kinds are passed over. If there is none,
    // the current node stays current.
    for (DesignNode* next : ConnectedNodes(ExitPort)) {
        if (auto* step = dynamic_cast<ProgressNode*>(next)) {
            step->OnEnter();
            return;
        }
    }
    EngineLog::Write(EngineLogType::Warning, "Node isn't connected");
}

void ProgressGraph::Continue() {
    if (current) current->MoveNext();
}

} // namespace GameLogic::ProgressStateMachine
