// The desktop's support chat. The conversation and the questions are the service's web pages, opened in the browser,
// and when nothing opens them the receiver hears of it on a later frame; the player's details stay here, where a test
// reads them. A game that serves such pages itself names where they are and what shows them. It answers the unread
// count on a later frame, with the count that it was told, and can be told to fail, which leaves the count unanswered.
#pragma once

#include <functional>
#include <optional>

#include "engine/platform/later.h"
#include "engine/platform/support_chat.h"

namespace Engine::Support {

enum class Shown { Nothing, Conversation, Faqs };

class DesktopSupportChat final : public ISupportChat {
public:
    void SetLanguage(const std::string& languageId) override { _language = languageId; }
    void Install(const SupportSettings& settings, ISupportReceiver& receiver) override;
    void LogIn(const std::string& userIdentifier) override { _user = userIdentifier; }
    void RequestUnreadMessagesCount(bool fetchFromServer) override;
    void ShowConversation(const RequestConfig& config) override;
    void ShowFaqs(const RequestConfig& config) override;

    // What it is told, as a developer or a test would tell it.
    void SetUnreadCount(std::string count) { _unread = std::move(count); }
    ToldOutcomes& Outcomes() { return _outcomes; }
    /// The pages under `base` ("<base>faq/<language>", "<base>chat/<language>") in place of the service's own, shown by
    /// `show`, which is false when nothing showed the page. An empty base goes back to the service's pages in the
    /// browser.
    void UsePages(std::string base, std::function<bool(const std::string& address)> show);
    /// Support leaves the chat, as when the player closes it.
    void EndSession();

    bool IsInstalled() const { return _receiver != nullptr; }
    int NumInstalls() const { return _numInstalls; }
    const std::string& Language() const { return _language; }
    const std::optional<std::string>& User() const { return _user; }
    Shown LastShown() const { return _shown; }
    const RequestConfig& LastConfig() const { return _config; }
    int NumCountRequests() const { return _numCountRequests; }

private:
    void Show(Shown what, const RequestConfig& config, const char* page);

    SupportSettings _settings;
    std::string _pagesBase;
    std::function<bool(const std::string&)> _showPage;
    ISupportReceiver* _receiver = nullptr;
    int _numInstalls = 0;
    std::string _language;
    std::optional<std::string> _user;
    std::string _unread = "0";
    Shown _shown = Shown::Nothing;
    RequestConfig _config;
    int _numCountRequests = 0;
    ToldOutcomes _outcomes;
    LaterFrames _later;
};

} // namespace Engine::Support
