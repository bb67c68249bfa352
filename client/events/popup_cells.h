// The cells that a popup makes for its content, and takes away again when it is filled anew or hidden.
#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/ref.h"

namespace Client::PopupCells {

/// Hides each cell at once, so that its row or column lays the new content out without it, and destroys it at the end
/// of the frame.
template <class TCell>
void Clear(std::vector<Engine::Ref<TCell>>& cells) {
    for (const Engine::Ref<TCell>& cell : cells) {
        if (!cell) continue;
        Engine::SetActive(cell->Object(), false);
        Engine::DestroyObject(cell->Object());
    }
    cells.clear();
}

} // namespace Client::PopupCells
