// What a page in the in-app web view means: it names the page, hears when loading starts and ends and when the player
// closes it, takes the page's script messages, and says when it is done, upon which its popup closes.
#pragma once

#include <string>

#include "sdk/core/events/event.h"

namespace Client {

class IWebViewTarget {
public:
    virtual ~IWebViewTarget() = default;

    virtual std::string Title() const = 0;
    virtual std::string Url() const = 0;
    virtual void Open() = 0;
    virtual void Loaded() = 0;
    virtual void Close() = 0;
    virtual void InvokeJsCallback(const std::string& method, const std::string& parameters) = 0;
    virtual const Vantor::Event<>& InteractionCompleted() const = 0;
    /// Whether a tap beside the popup closes the page as its close button does. A page whose work a stray tap would
    /// throw away says no, and only its close button or the page itself ends it.
    virtual bool ClosesOnTapBeside() const { return true; }
    /// For the log; it never holds a secret.
    virtual std::string ToString() const = 0;
};

/// Any page. One message opens a web address in the system's browser; the other, from a page whose end has a button
/// to leave it, closes the page as the popup's close button does.
class GenericWebViewTarget final : public IWebViewTarget {
public:
    static constexpr const char* LinkCallback = "openLink";
    static constexpr const char* CloseCallback = "closePage";

    GenericWebViewTarget(std::string url, std::string title) : _url(std::move(url)), _title(std::move(title)) {}

    std::string Title() const override { return _title; }
    std::string Url() const override { return _url; }
    void Open() override;
    void Loaded() override;
    void Close() override { _interactionCompleted.Invoke(); }
    void InvokeJsCallback(const std::string& method, const std::string& parameter) override;
    const Vantor::Event<>& InteractionCompleted() const override { return _interactionCompleted; }
    std::string ToString() const override { return "GenericWebViewTarget[" + _url + "]"; }

private:
    std::string _url;
    std::string _title;
    Vantor::Event<> _interactionCompleted;
};

/// The game's news page, which needs nothing of the game.
class NewsFeedTarget final : public IWebViewTarget {
public:
    explicit NewsFeedTarget(std::string url) : _url(std::move(url)) {}

    std::string Title() const override { return "NewsFeed"; }
    std::string Url() const override { return _url; }
    void Open() override {}
    void Loaded() override {}
    void Close() override { _interactionCompleted.Invoke(); }
    void InvokeJsCallback(const std::string&, const std::string&) override {}
    const Vantor::Event<>& InteractionCompleted() const override { return _interactionCompleted; }
    std::string ToString() const override { return "NewsFeedTarget[" + _url + "]"; }

private:
    std::string _url;
    Vantor::Event<> _interactionCompleted;
};

} // namespace Client
