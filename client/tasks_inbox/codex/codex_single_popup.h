// The codex in two steps: the categories alone, each opening its chains in a popup of their own.
#pragma once

#include "client/tasks_inbox/codex/codex_category_list.h"
#include "client/tasks_inbox/codex/codex_item_list.h"
#include "client/ui/popups/popup_base.h"

namespace Client {

class CodexCategoryPopup : public PopupBase<CodexCategoryMenuState> {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Client::CodexCategoryList, codexCategoryList)

protected:
    void PopulateContent() override { _codexCategoryList->Setup(); }
    void DisposeContent() override { _codexCategoryList->DestroyItems(); }
};

class CodexPopup : public PopupBase<CodexMenuState> {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Label, headerLabel)
    ENGINE_REFERENCE(Client::CodexItemList, codexItemList)

protected:
    void PopulateContent() override;
    void DisposeContent() override { _codexItemList->DestroyItems(); }
};

} // namespace Client
