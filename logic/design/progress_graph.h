// A chain of steps that a designer walks through one at a time, such as the lines of a dialogue. An editing tool.
#pragma once

#include <string>
#include <vector>

#include "logic/design/design_graph.h"
#include "logic/player/story/dialog_enums.h"

namespace GameLogic::ProgressStateMachine {

class ProgressNode : public Design::DesignNode {
public:
    static constexpr std::string_view EnterPort = "enter";
    static constexpr std::string_view ExitPort = "exit";

    ProgressNode();

    std::string_view Kind() const override { return "ProgressNode"; }

    /// Makes this the graph's current node.
    virtual void OnEnter();
    /// Enters the node on "exit", when this is the current node and the exit is connected; warns otherwise.
    void MoveNext();
};

/// The fields of one line of dialogue.
class DialogueNode final : public ProgressNode {
public:
    int32_t a = 0;
    DialogMode dialogueMode = DialogMode::None;
    DialogCharacterType leftCharacter = DialogCharacterType::NoChange;
    DialogCharacterType rightCharacter = DialogCharacterType::NoChange;
    DialogCharacterState leftCharacterState = DialogCharacterState::NoChange;
    DialogCharacterState rightCharacterState = DialogCharacterState::NoChange;
    std::vector<DialogLayoutEvent> layout;
    std::string localizationId;
    bool waitForConfirmation = false;

    std::string_view Kind() const override { return "DialogueNode"; }
};

class ProgressGraph : public Design::DesignGraph {
public:
    ProgressNode* current = nullptr;

    /// Advances the current node.
    void Continue();
};

} // namespace GameLogic::ProgressStateMachine
