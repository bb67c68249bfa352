/*
 * Builds the address of a help page, hands it to whatever shows pages, and queues each answer to
 * the receiver through `_later`. Show records the request before it tries to open anything, so
 * LastShown and LastConfig hold it even when no page opens. Until Install has given a receiver,
 * answers go nowhere.
 */
#include "engine/platform/desktop_support_chat.h"

#include <QUrl>

#include "engine/app/service.h"
#include "engine/platform/browser.h"

namespace Engine::Support {

ISupportChat& SupportChat() {
    return Service<DesktopSupportChat>();
}

void DesktopSupportChat::Install(const SupportSettings& settings, ISupportReceiver& receiver) {
    _settings = settings;
    _receiver = &receiver;
    ++_numInstalls;
}

void DesktopSupportChat::RequestUnreadMessagesCount(bool) {
    ++_numCountRequests;
    if (!_receiver) return;
    // Reached only with a receiver, so a request made before Install is counted but takes no told
    // outcome.
    if (_outcomes.Take() != ServiceOutcome::Succeed) return;

    // The count is copied now: a SetUnreadCount before the answer arrives does not change it.
    _later.Add([this, count = _unread] {
        if (_receiver) _receiver->DidReceiveUnreadMessagesCount(count);
    });
}

void DesktopSupportChat::ShowConversation(const RequestConfig& config) {
    Show(Shown::Conversation, config, "chat");
}

void DesktopSupportChat::ShowFaqs(const RequestConfig& config) {
    Show(Shown::Faqs, config, "faq");
}

void DesktopSupportChat::UsePages(std::string base, std::function<bool(const std::string& address)> show) {
    _pagesBase = std::move(base);
    _showPage = _pagesBase.empty() ? nullptr : std::move(show);
}

void DesktopSupportChat::Show(Shown what, const RequestConfig& config, const char* page) {
    _shown = what;
    _config = config;
    // Only the language goes into the address: the player's details are for support's own channel.
    const QString path = QString("%1/%2").arg(page, QString::fromStdString(_language.empty() ? "en" : _language));
    QUrl address;
    if (!_pagesBase.empty()) {
        // The path is relative, so the base needs its closing slash: "/help/" gives
        // "/help/faq/en", while "/help" would give "/faq/en".
        address = QUrl(QString::fromStdString(_pagesBase)).resolved(QUrl(path));
    } else {
        if (_settings.Domain.empty()) return;
        address.setScheme("https");
        address.setHost(QString::fromStdString(_settings.Domain));
        address.setPath("/" + path);
    }
    if (!address.isValid()) return;
    const std::string shown = address.toString().toStdString();
    // When `_showPage` is set and returns false, the browser is not tried instead.
    if (_showPage ? _showPage(shown) : Browser::TryOpen(address.toString())) return;

    // Else the player, having asked for help, would see nothing at all.
    _later.Add([this, shown] {
        if (_receiver) _receiver->CannotShow(shown);
    });
}

void DesktopSupportChat::EndSession() {
    _shown = Shown::Nothing;
    _later.Add([this] {
        if (_receiver) _receiver->SessionEnded();
    });
}

} // namespace Engine::Support
