// The outside customer-support service: a chat with support staff and its pages of frequent questions, shown by its own
// SDK over the game. The game installs it once, names the user, and hands each request the player's details. The SDK
// answers through a receiver.
#pragma once

#include <map>
#include <string>
#include <utility>

namespace Engine::Support {

struct SupportSettings {
    std::string ApiKey;
    std::string Domain;
    std::string AppId;
};

/// The details that support staff see beside a request.
struct RequestConfig {
    std::map<std::string, std::string> CustomPlayerData;
    /// By name: the field's type ("b" a flag, "sl" a line of text, "n" a number) and its value.
    std::map<std::string, std::pair<std::string, std::string>> CustomIssueFields;
};

class ISupportReceiver {
public:
    virtual ~ISupportReceiver() = default;

    /// The count as text, as the SDK sends it.
    virtual void DidReceiveUnreadMessagesCount(const std::string& count) = 0;
    virtual void SessionEnded() = 0;
    virtual void DisplayAttachmentFile(const std::string& path) = 0;
    /// Only where the chat's pages open in another program: nothing opened them. The address is where they are.
    virtual void CannotShow(const std::string& address) {}
};

class ISupportChat {
public:
    virtual ~ISupportChat() = default;

    /// The language by its two-letter id.
    virtual void SetLanguage(const std::string& languageId) = 0;
    virtual void Install(const SupportSettings& settings, ISupportReceiver& receiver) = 0;
    virtual void LogIn(const std::string& userIdentifier) = 0;
    /// The answer goes to the receiver.
    virtual void RequestUnreadMessagesCount(bool fetchFromServer) = 0;
    virtual void ShowConversation(const RequestConfig& config) = 0;
    virtual void ShowFaqs(const RequestConfig& config) = 0;
};

/// The platform's, one for the application.
ISupportChat& SupportChat();

} // namespace Engine::Support
