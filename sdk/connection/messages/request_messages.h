// Requests within a session and their responses, which travel in wrappers that pair them by an id.
#pragma once

#include "sdk/model/message.h"

namespace Vantor {

struct VantRequest {
    virtual ~VantRequest() = default;
};
VANT_DECLARE(VantRequest);

struct VantResponse {
    virtual ~VantResponse() = default;
};
VANT_DECLARE(VantResponse);

struct VantRequestMessage : VantMessage {
    int32_t Id = 0;
    Shared<const VantRequest> Payload;
};
VANT_DECLARE(VantRequestMessage);

struct VantResponseMessage : VantMessage {
    int32_t RequestId = 0;
    Shared<const VantResponse> Payload;
};
VANT_DECLARE(VantResponseMessage);

struct SessionVantRequestMessage final : VantRequestMessage {
    SessionVantRequestMessage() = default;
    SessionVantRequestMessage(int32_t id, Shared<const VantRequest> payload) {
        Id = id;
        Payload = std::move(payload);
    }
};
VANT_DECLARE(SessionVantRequestMessage);

struct SessionVantResponseMessage final : VantResponseMessage {
    SessionVantResponseMessage() = default;
    SessionVantResponseMessage(int32_t requestId, Shared<const VantResponse> payload) {
        RequestId = requestId;
        Payload = std::move(payload);
    }
};
VANT_DECLARE(SessionVantResponseMessage);

/// Asks a development server to install another player state.
struct DevOverwritePlayerStateRequest final : VantRequest {
    DevOverwritePlayerStateRequest() = default;
    explicit DevOverwritePlayerStateRequest(Nullable<std::string> entityArchiveJson)
        : EntityArchiveJson(std::move(entityArchiveJson)) {}

    Nullable<std::string> EntityArchiveJson;
};
VANT_DECLARE(DevOverwritePlayerStateRequest);

struct DevOverwritePlayerStateResponse final : VantResponse {
    DevOverwritePlayerStateResponse() = default;
    explicit DevOverwritePlayerStateResponse(Nullable<std::string> failureReason)
        : FailureReason(std::move(failureReason)) {}

    Nullable<std::string> FailureReason;
};
VANT_DECLARE(DevOverwritePlayerStateResponse);

} // namespace Vantor
