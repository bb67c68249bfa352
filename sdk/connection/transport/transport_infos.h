// Notices of progress and health that a transport, or the server connection above it, gives while it runs.
#pragma once

#include "sdk/core/pointers.h"

namespace Vantor {

struct TransportInfo {
    virtual ~TransportInfo() = default;
};

using TransportInfoPtr = Shared<const TransportInfo>;

/// The connection task is alive. Once connected it says so at least every five seconds.
struct ThreadCycleUpdateInfo : TransportInfo {
    static const TransportInfoPtr& Instance() {
        static const TransportInfoPtr instance = MakeShared<ThreadCycleUpdateInfo>();
        return instance;
    }
};

/// An operation has been pending for long, or such an operation has now completed.
template <class Self>
struct DurationWarningInfo : TransportInfo {
    bool IsEnd = false;

    bool IsBegin() const { return !IsEnd; }
    static TransportInfoPtr ForBegin() { return MakeShared<Self>(); }
    static TransportInfoPtr ForEnd() {
        Shared<Self> info = MakeShared<Self>();
        info->IsEnd = true;
        return info;
    }
};

struct ReadDurationWarningInfo : DurationWarningInfo<ReadDurationWarningInfo> {};
struct WriteDurationWarningInfo : DurationWarningInfo<WriteDurationWarningInfo> {};

/// The server connection has attached a transport, or removed one.
struct TransportLifecycleInfo : TransportInfo {
    explicit TransportLifecycleInfo(bool isTransportAttached) : IsTransportAttached(isTransportAttached) {}

    bool IsTransportAttached;
};

} // namespace Vantor
