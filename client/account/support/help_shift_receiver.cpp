/*
 * Routes the support chat's callbacks to the HelpShiftReceiver of the current scene. The chat
 * holds one Forwarder, kept as a service, whose pointer Awake sets and OnDestroy clears. Start
 * asks for the unread count repeatedly; the answer returns through the Forwarder as text, is
 * parsed, and is emitted as a signal.
 */
#include "client/account/support/help_shift_receiver.h"

#include <charconv>

#include "client/account/support/help_shift_wrapper.h"
#include "client/ui/navigation/hud.h"
#include "client/ui/popups/generic_popup.h"
#include "client/ui/popups/menu_controller.h"
#include "client/ui/popups/message_popups.h"
#include "client/ui/texts/loc_man.h"
#include "engine/app/service.h"

namespace Client {

namespace {

class Forwarder final : public Engine::Support::ISupportReceiver {
public:
    Engine::Ref<HelpShiftReceiver> Receiver;

    void DidReceiveUnreadMessagesCount(const std::string& count) override {
        if (Receiver) Receiver->DidReceiveUnreadMessagesCount(count);
    }
    void SessionEnded() override {
        if (Receiver) Receiver->HelpshiftSessionEnded();
    }
    void DisplayAttachmentFile(const std::string& path) override {
        if (Receiver) Receiver->DisplayAttachmentFile(path);
    }
    void CannotShow(const std::string& address) override {
        if (Receiver) Receiver->CannotShow(address);
    }
};

Forwarder& TheForwarder() {
    return Engine::Service<Forwarder>();
}

} // namespace

Engine::Support::ISupportReceiver& HelpShiftReceiver::Callbacks() {
    return TheForwarder();
}

void HelpShiftReceiver::Awake() {
    TheForwarder().Receiver = this;
}

void HelpShiftReceiver::OnDestroy() {
    // A new scene's receiver may wake before the old one is destroyed. Clearing the pointer just
    // when it still names this object keeps the old receiver from cutting off the new one.
    if (TheForwarder().Receiver.Get() == this) TheForwarder().Receiver = {};
}

void HelpShiftReceiver::Start() {
    CallRepeatedly(_firstPollSeconds, _pollPeriodSeconds,
                   [] { HelpShiftWrapper::RequestUnreadMessagesCount(/*fetchFromServer=*/true); });
}

void HelpShiftReceiver::DidReceiveUnreadMessagesCount(const std::string& count) {
    int parsed = 0;
    const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), parsed);
    // std::from_chars stops at the first character that does not fit, so the end check is needed
    // to refuse partly numeric text. "3" is announced as 3; "3x" stops after one character and is
    // dropped; an empty or overflowing text sets `error`; "0" parses but is below 1.
    if (error != std::errc() || end != count.data() + count.size() || parsed < 1) return;

    Q_EMIT receivedUnreadMessages(parsed);
}

void HelpShiftReceiver::HelpshiftSessionEnded() {
    // Asks again once the chat closes, this time without fetching from the server as the polling
    // does. The answer takes the same route through DidReceiveUnreadMessagesCount.
    HelpShiftWrapper::RequestUnreadMessagesCount(/*fetchFromServer=*/false);
}

void HelpShiftReceiver::CannotShow(const std::string& address) {
    MenuController* menus = MenuController::Instance();
    if (!menus) return;
    menus->Open(MenuTags::genericPopupMenuTag,
                GenericPopupMenuState{LocMan::Get("Settings_Support"), LocMan::GetUrlOpenError(address),
                                      LocMan::Get("ShopWarningOrError_Ok")});
}

void HelpShiftReceiver::MarkSupportMessageWaiting() {
    if (Hud* navigation = Hud::Instance()) navigation->SetSupportMessageWaiting(true);
}

} // namespace Client
