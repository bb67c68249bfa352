// What the inbox's views read of a mail's contents.
#pragma once

#include <typeinfo>

#include "client/tasks_inbox/inbox/mail_box.h"

namespace Client {

/// The contents when they are exactly of that class, a derived one not counting; null for a null mail.
template <class T>
const T* ContentsExactlyOf(const MailMessage& mail) {
    const Vantor::Shared<const GameLogic::QuilloryMailContents> contents = mail ? mail->Contents() : nullptr;
    if (!contents) return nullptr;
    const GameLogic::QuilloryMailContents& kind = *contents;
    if (typeid(kind) != typeid(T)) return nullptr;
    return static_cast<const T*>(contents.Get());
}

} // namespace Client
