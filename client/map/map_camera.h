// The camera of the house view. It takes input only while nothing that lies over the map holds it back.
#pragma once

#include <set>

#include "client/app/singleton.h"

namespace Client {

class MapCamera : public SceneBoundSingleton<MapCamera> {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Holder { DialogueRunner, Board, Menus, DebugItemList };

    void DisableInput(Holder holder) { _holders.insert(holder); }
    void AllowInput(Holder holder) { _holders.erase(holder); }
    bool IsInputDisabled() const { return !_holders.empty(); }

    void DisableInputMergeBoard() { DisableInput(Holder::Board); }
    void AllowInputMergeBoard() { AllowInput(Holder::Board); }

private:
    std::set<Holder> _holders;
};

} // namespace Client
