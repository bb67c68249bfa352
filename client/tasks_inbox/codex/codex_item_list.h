// The chains of a category that have anything discovered: complete chains whose reward waits first, then chains in
// progress, then those already paid out. It also keeps the spare chain cells that its rows share.
#pragma once

#include <deque>
#include <optional>

#include "client/tasks_inbox/codex/codex_menu_state.h"
#include "client/ui/lists/dynamic_list_base.h"

namespace Client {

class CodexItemList : public DynamicListBase {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Template, chainRow)
    ENGINE_PROPERTY(float, rowWidth, 860)
    /// Where spare chain cells wait, inactive.
    ENGINE_REFERENCE(QQuickItem, spareCells)

public:
    /// Refreshes the list at once.
    void Setup(const CodexMenuState& menuState, MergeChains mergeChains);

    /// A spare cell, re-parented and active, or null when there is none.
    QQuickItem* TakeSpareCell(QQuickItem* parent);
    void PutSpareCell(QQuickItem* cell);

protected:
    bool Populate() override;

private:
    std::optional<CodexMenuState> _codexMenuState;
    MergeChains _data;
    std::deque<Engine::Ref<QQuickItem>> _freeInstanceQueue;
};

} // namespace Client
