// A question with two answers, and the form of it that also shows the items of a drop.
#pragma once

#include "client/ui/items/item_frame.h"
#include "client/ui/popups/popup_base.h"
#include "engine/graphics/label.h"
#include "logic/board/merge_result.h"

namespace Client {

struct ConfirmationDialogState {
    std::string LocalizedTitle;
    std::string LocalizedQuestion;
    std::string LocalizedConfirmationButtonText;
    std::string LocalizedCancellationButtonText;
    // Either may be empty.
    std::function<void()> ActionToConfirm = {};
    std::function<void()> ActionToCancel = {};

    // Only for the question about a drop. Either item may be null.
    GameLogic::MergeResult MergeResult = GameLogic::MergeResult::Nothing;
    Vantor::Ptr<const GameLogic::ItemDefinition> MergeItemFrom = {};
    Vantor::Ptr<const GameLogic::ItemDefinition> MergeItemTo = {};
};

/// Every showing ends in exactly one answer, because the board stands still until it comes. A close without one is a
/// cancellation.
class ConfirmationDialogPopup : public PopupBase<ConfirmationDialogState> {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Label, titleText)
    ENGINE_REFERENCE(Engine::Label, confirmationQuestionText)
    ENGINE_REFERENCE(Engine::Label, confirmationButtonText)
    ENGINE_REFERENCE(Engine::Label, cancellationButtonText)

public:
    Q_INVOKABLE void Confirm();
    Q_INVOKABLE void Cancel();

protected:
    void PopulateContent() override;
    void DisposeContent() override {}
    void OnHideStarted() override;
    void Update() override;

private:
    void Answer(std::function<void()> action);

    bool _awaitsAnswer = false;
};

class MergeResultConfirmationDialogPopup : public ConfirmationDialogPopup {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Client::ItemFrame, fromItemFrame)
    ENGINE_REFERENCE(Client::ItemFrame, toItemFrame)
    ENGINE_REFERENCE(QQuickItem, arrow)

protected:
    void PopulateContent() override;
    void DisposeContent() override;
};

} // namespace Client
