// The web view's popup and the targets it shows, with targets of the test's own that finish when the test says.
#include "client/tasks_inbox/web/web_view_popup.h"
#include "client/ui/popups/menu_tags.h"
#include "tests/client/map/map_test.h"

namespace Client {
namespace {

using namespace Engine;

/// Its page is never loaded: an empty address fails the web view's check.
class FinishingTarget final : public IWebViewTarget {
public:
    explicit FinishingTarget(std::string name) : _name(std::move(name)) {}

    std::string Title() const override { return _name; }
    std::string Url() const override { return {}; }
    void Open() override {}
    void Loaded() override {}
    void Close() override { ++Closes; }
    void InvokeJsCallback(const std::string&, const std::string&) override {}
    const Vantor::Event<>& InteractionCompleted() const override { return _completed; }
    std::string ToString() const override { return "FinishingTarget[" + _name + "]"; }

    void Finish() { _completed.Invoke(); }
    int Closes = 0;

private:
    std::string _name;
    Vantor::Event<> _completed;
};

class WebViewPopupTest : public MapTest {
protected:
    std::shared_ptr<FinishingTarget> Show(const std::string& name) {
        auto target = std::make_shared<FinishingTarget>(name);
        ShowWebViewPopup(*MenuController::Instance(), target);
        EXPECT_TRUE(AwaitPopup(MenuTags::webViewMenuTag));
        EXPECT_TRUE(StepUntil([this] { return TakeError("failed URL validation"); }));
        return target;
    }
    static bool WebViewIsOpen() {
        return MenuController::Instance()->OpenMenuTag() == std::string(MenuTags::webViewMenuTag);
    }
};

TEST_F(WebViewPopupTest, ClosingAsksTheTargetAndOnlyItsCompletionClosesThePopup) {
    StartGame();
    const std::shared_ptr<FinishingTarget> target = Show("first");
    Click("CloseButton");
    EXPECT_EQ(target->Closes, 1);
    Advance(0.5);
    EXPECT_TRUE(WebViewIsOpen());
    target->Finish();
    EXPECT_TRUE(StepUntil([] { return !MenuController::Instance()->HasMenuOpen(); }));
}

TEST_F(WebViewPopupTest, ATargetThatFinishesAfterItsPopupHasGoneClosesNothing) {
    StartGame();
    // The back key leaves without asking the target, as while a survey's answers are still being posted.
    const std::shared_ptr<FinishingTarget> first = Show("first");
    MenuController::Instance()->PopMenuAndShowPrevious();
    ASSERT_TRUE(StepUntil([] { return !MenuController::Instance()->HasMenuOpen(); }));
    first->Finish();
    Advance(0.5);
    EXPECT_FALSE(MenuController::Instance()->HasMenuOpen());

    const std::shared_ptr<FinishingTarget> second = Show("second");
    first->Finish();
    Advance(0.5);
    EXPECT_TRUE(WebViewIsOpen());
    second->Finish();
    EXPECT_TRUE(StepUntil([] { return !MenuController::Instance()->HasMenuOpen(); }));
}

} // namespace
} // namespace Client
