#include "sdk/connection/messages/message_dispatcher.h"

#include "sdk/core/exceptions.h"
#include "sdk/serialization/inspection/pretty_printer.h"
#include "sdk/serialization/type_info.h"

namespace Vantor {

BasicMessageDispatcher::~BasicMessageDispatcher() {
    ClearPendingRequests();
}

Subscription BasicMessageDispatcher::AddListener(std::type_index type, std::function<void(const MessagePtr&)> handler) {
    return _handlers[type].Subscribe([this, handler = std::move(handler)](const MessagePtr& message) {
        try {
            handler(message);
        } catch (...) {
            const std::exception_ptr error = std::current_exception();
            _log.Error("Message handler for {Type} failed: {Ex}", DynamicTypeOf(*message).SimpleName, error);
            OnListenerInvocationException(error);
        }
    });
}

bool BasicMessageDispatcher::SendMessage(const MessagePtr& message) {
    if (message.As<VantRequestMessage>() || message.As<VantResponseMessage>()) {
        throw InvalidOperationException(
            Format("SendMessage for VantMessage of type {0} not allowed", DynamicTypeOf(*message)));
    }

    if (!SendMessageInternal(message)) {
        _log.Warning("Cannot send, no transport. Dropping: {Message}", PrettyPrint::Compact(*message));
        return false;
    }
    _log.Debug("Sending: {Message}", PrettyPrint::Compact(*message));
    return true;
}

bool BasicMessageDispatcher::DispatchMessage(const MessagePtr& message) {
    if (const auto* response = message.As<VantResponseMessage>()) return TryCompleteRequest(*response, false);

    const VantMessage& received = *message;
    const auto listeners = _handlers.find(typeid(received));
    if (listeners == _handlers.end() || !listeners->second.HasListeners()) return false;

    // A listener may close the connection, and with it drop the list that the caller's reference points into.
    listeners->second.Invoke(MessagePtr(message));
    return true;
}

bool BasicMessageDispatcher::InterceptMessage(const MessagePtr& message) {
    const auto* response = message.As<VantResponseMessage>();
    return response && TryCompleteRequest(*response, true);
}

void BasicMessageDispatcher::ClearPendingRequests() {
    PendingRequests cleared;
    {
        const std::lock_guard lock(_requestsMutex);
        cleared.swap(_pendingRequests);
    }
    for (const auto& [id, pending] : cleared) {
        pending.Fail(std::make_exception_ptr(OperationCanceledException("The request was cancelled")));
    }
}

void BasicMessageDispatcher::SendRequest(Shared<const VantRequest> request, PendingRequest pending) {
    int32_t id = 0;
    {
        const std::lock_guard lock(_requestsMutex);
        id = ++_runningRequestId;
        _pendingRequests.insert_or_assign(id, std::move(pending));
    }

    try {
        if (!SendMessageInternal(MakeShared<SessionVantRequestMessage>(id, std::move(request)))) {
            throw Exception("Could not send request");
        }
    } catch (const std::exception&) {
        if (const auto unsent = TakeRequest(id, false)) unsent.mapped().Fail(std::current_exception());
    }
}

BasicMessageDispatcher::PendingRequests::node_type BasicMessageDispatcher::TakeRequest(int32_t id,
                                                                                       bool onlyIfIntercepted) {
    const std::lock_guard lock(_requestsMutex);
    const auto found = _pendingRequests.find(id);
    if (found == _pendingRequests.end() || (onlyIfIntercepted && !found->second.Intercept)) return {};
    return _pendingRequests.extract(found);
}

bool BasicMessageDispatcher::TryCompleteRequest(const VantResponseMessage& response, bool onlyIfIntercepted) {
    const PendingRequests::node_type taken = TakeRequest(response.RequestId, onlyIfIntercepted);
    if (!taken) return false;

    const PendingRequest& pending = taken.mapped();
    if (pending.TryComplete(response.Payload)) return true;

    constexpr std::string_view Mismatch = "Invalid response type received, expected {0} but got {1}";
    _log.Error(Mismatch, *pending.ResponseType, DynamicTypeOf(response));
    pending.Fail(std::make_exception_ptr(Exception(Format(Mismatch, *pending.ResponseType, DynamicTypeOf(response)))));
    return true;
}

} // namespace Vantor
