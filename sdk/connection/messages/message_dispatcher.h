// Delivers received messages to the listeners of their class, sends messages through a connection that a subclass
// supplies, and pairs requests with their responses. All but `InterceptMessage` is for the main thread.
#pragma once

#include <map>
#include <mutex>
#include <typeindex>

#include "sdk/connection/messages/request_messages.h"
#include "sdk/core/async/cancellation.h"
#include "sdk/core/events/event.h"
#include "sdk/core/logging/log_channel.h"

namespace Vantor {

class BasicMessageDispatcher {
public:
    explicit BasicMessageDispatcher(LogChannel log) : _log(std::move(log)) {}
    /// Cancels the pending requests.
    virtual ~BasicMessageDispatcher();

    const LogChannel& Log() const { return _log; }

    /// For messages whose class is exactly `T`. The handler takes a `const T&` or, to keep it, a `Shared<const T>`.
    /// One that is added during a dispatch starts with the next message.
    template <std::derived_from<VantMessage> T, class Handler>
    Subscription AddListener(Handler handler) {
        return AddListener(typeid(T), [handler = std::move(handler)](const MessagePtr& message) mutable {
            if constexpr (std::is_invocable_v<Handler&, const T&>) {
                handler(static_cast<const T&>(*message));
            } else {
                handler(message.ShareAs<T>());
            }
        });
    }

    /// False without a connection. Throws `InvalidOperationException` for the wrapper of a request or a response.
    bool SendMessage(const MessagePtr& message);

    /// There is no time-out: a request ends with its response, its token or `ClearPendingRequests`. With `intercept`
    /// it completes on the transport's thread instead of waiting for the main thread's dispatch.
    template <std::derived_from<VantResponse> TResponse>
    Task<Shared<const TResponse>> SendRequestAsync(Shared<const VantRequest> request,
                                                   const CancellationToken& token = {}, bool intercept = false) {
        const TaskCompletionSource<Shared<const TResponse>> result;
        SendRequest(std::move(request),
                    {.ResponseType = &TypeOf<TResponse>(),
                     .TryComplete =
                         [result](const Shared<const VantResponse>& payload) {
                             const Shared<const TResponse> response = payload.ShareAs<TResponse>();
                             if (response) result.SetResult(response);
                             return static_cast<bool>(response);
                         },
                     .Fail = [result](std::exception_ptr error) { result.SetError(std::move(error)); },
                     .OnCancelled = token.Register([result] { result.SetCancelled(); }),
                     .Intercept = intercept});
        return result.GetTask();
    }

    /// Whether anybody took the message. A listener that throws is reported, and the others still run.
    bool DispatchMessage(const MessagePtr& message);
    /// Called on the transport's thread for each message before it is queued; true if it was consumed.
    bool InterceptMessage(const MessagePtr& message);
    void ClearPendingRequests();

protected:
    /// Whether the connection accepted the message.
    virtual bool SendMessageInternal(const MessagePtr& message) = 0;
    virtual void OnListenerInvocationException(const std::exception_ptr& exception) {}

private:
    struct PendingRequest {
        const TypeInfo* ResponseType;
        /// False for a payload of another type.
        std::function<bool(const Shared<const VantResponse>&)> TryComplete;
        std::function<void(std::exception_ptr)> Fail;
        Subscription OnCancelled;
        bool Intercept;
    };
    using PendingRequests = std::map<int32_t, PendingRequest>;

    Subscription AddListener(std::type_index type, std::function<void(const MessagePtr&)> handler);
    void SendRequest(Shared<const VantRequest> request, PendingRequest pending);
    PendingRequests::node_type TakeRequest(int32_t id, bool onlyIfIntercepted);
    bool TryCompleteRequest(const VantResponseMessage& response, bool onlyIfIntercepted);

    const LogChannel _log;
    std::map<std::type_index, Event<const MessagePtr&>> _handlers;
    std::mutex _requestsMutex;
    PendingRequests _pendingRequests;
    int32_t _runningRequestId = 0;
};

using IMessageDispatcher = BasicMessageDispatcher;

} // namespace Vantor
