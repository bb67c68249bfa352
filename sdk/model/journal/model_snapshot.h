// A model frozen as bytes, together with what it takes to read it back. One snapshot can capture any number of times
// and keeps its buffer between captures.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "sdk/model/journal/state_checksum.h"

namespace Vantor {

class IModelRuntimeData;

class ModelSnapshot {
public:
    ModelSnapshot();
    ~ModelSnapshot();

    void Capture(const IModel& model, VantSerializationFlags flags);
    /// For a model whose checksum serialization is already at hand.
    void CaptureChecksummed(const IModel& model, std::span<const uint8_t> bytes);
    void Clear();

    bool IsEmpty() const { return _runtimeData == nullptr; }
    std::span<const uint8_t> Bytes() const { return _buffer.Contents(); }
    bool HasSameBytes(std::span<const uint8_t> bytes) const;

    /// A new model with the captured one's config and logic version, and no listeners.
    Shared<IModel> Restore() const;

private:
    void RememberContext(const IModel& model);

    FlatIOBuffer _buffer{JournalUtil::InitialBufferCapacity};
    const TypeInfo* _modelType = nullptr;
    int32_t _logicVersion = 0;
    const IGameConfigDataResolver* _resolver = nullptr;
    std::unique_ptr<IModelRuntimeData> _runtimeData; // Keeps `_resolver` alive.
};

} // namespace Vantor
