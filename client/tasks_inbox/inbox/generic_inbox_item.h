// The row of a general mail: its short texts, when it was sent, and a read button; a delete button where deleting
// loses nothing, or where the mail's rewards run out anyway, with the time that is left.
#pragma once

#include <functional>

#include "client/tasks_inbox/inbox/inbox_item.h"
#include "engine/graphics/label.h"
#include "engine/graphics/picture.h"

namespace GameLogic {
class QuilloryInGameMail;
}

namespace Client {

class GenericInboxItem : public InboxItem {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Label, titleText)
    ENGINE_REFERENCE(Engine::Label, descriptionText)
    ENGINE_REFERENCE(Engine::Label, labelButtonText)
    ENGINE_REFERENCE(Engine::Label, timerText)
    ENGINE_REFERENCE(QQuickItem, deleteButton)
    ENGINE_REFERENCE(Engine::Label, dateLabel)
    ENGINE_REFERENCE(Engine::Picture, envelope)

public:
    using MailAction = std::function<void(const MailMessage&)>;

    void Initialize(MailMessage mail, MailAction onRead, MailAction onDelete);

    Q_INVOKABLE void ReadButtonClicked();
    Q_INVOKABLE void DeleteButtonClicked();

protected:
    void Awake() override;

private:
    const GameLogic::QuilloryInGameMail* _item = nullptr;
    MailAction _readCallback;
    MailAction _deleteCallback;
};

} // namespace Client
