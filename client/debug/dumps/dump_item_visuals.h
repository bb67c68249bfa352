// Pictures of every item and of every merge chain, for artists to review: placed in a scene with a camera, the
// component shows the items one after another and saves the screen each time, into folders on the desktop sorted
// by the kind of item.
//
//     Item { DumpItemVisuals { singleItemDump: true; waitTime: 0.1 } }
#pragma once

#include "engine/graphics/label.h"
#include "engine/scene/component.h"
#include "engine/scene/property.h"
#include "sdk/core/pointers.h"

namespace GameLogic {
struct ItemDefinition;
class SharedGameConfig;
} // namespace GameLogic

namespace Client {

class IPoolsManager;

class DumpItemVisuals : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_STRING(combinedFolderName, "VisualDump")
    ENGINE_STRING(singleItemFolderName, "VisualDumpIndividual")
    /// Pictures of single items instead of whole chains.
    ENGINE_PROPERTY(bool, singleItemDump, false)
    /// The pause after each picture, from 0.01 to 3 seconds.
    ENGINE_PROPERTY(double, waitTime, 1.0)
    /// Shows the chain's name while its picture is taken.
    ENGINE_OPTIONAL_REFERENCE(Engine::Label, textLabel)
    /// Where the run folders go; the user's desktop when empty.
    ENGINE_STRING(destinationRoot)

public:
    static constexpr double StartDelaySeconds = 1;
    static constexpr double MinWaitTime = 0.01;
    static constexpr double MaxWaitTime = 3;

    const GameLogic::SharedGameConfig* GameConfig() const { return _gameConfig.Get(); }
    /// True once the last picture of a run is taken.
    bool IsFinished() const { return _finished; }

    /// The run folder on the desktop (or under `destinationRoot`), created when missing.
    std::string PrepareFolder(std::string_view folderName) const;
    Engine::Routine DumpSingleItemView();
    Engine::Routine DumpOnBoardView();
    /// Shows the item's skeleton in its skin at the component's origin. An item without visuals is skipped; one whose
    /// skeleton cannot be shown is logged and taken away again.
    void Init(const GameLogic::ItemDefinition& item);

protected:
    void Start() override;

private:
    double WaitTime() const;
    const IPoolsManager& Pools() const;

    Vantor::Shared<GameLogic::SharedGameConfig> _gameConfig;
    bool _finished = false;
};

} // namespace Client
