// What the inbox's views read of a mail's contents.
#pragma once

#include <typeinfo>

#include "client/tasks_inbox/inbox/mail_box.h"
#include "sdk/features/localization/localized_string.h"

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

/// The full form of a mail's text, or its excerpt where the mail gives the text no full form: neither texts nor a key.
inline const Vantor::LocalizedString& FullOrExcerpt(const Vantor::LocalizedString& full,
                                                    const Vantor::LocalizedString& excerpt) {
    return !full.Localizations() && !full.LocalizationKey ? excerpt : full;
}

} // namespace Client
