// The codex's categories, those with discoveries first, each group in the config's order. The debug category is never
// listed.
#pragma once

#include "client/tasks_inbox/codex/codex_category_entry.h"
#include "client/ui/lists/dynamic_list_base.h"

namespace Client {

class CodexCategoryList : public DynamicListBase {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Template, categoryEntry)
    /// The size of one entry.
    ENGINE_PROPERTY(QVector2D, entrySize, QVector2D(860, 210))
    /// Leaves out the categories with nothing discovered.
    ENGINE_PROPERTY(bool, showOnlyDiscovered, true)

public:
    void Setup(CodexCategoryEntry::SelectCallback selectCallback = {});

protected:
    bool Populate() override;

private:
    CodexCategoryEntry::SelectCallback _onSelectCategoryCallback;
};

} // namespace Client
