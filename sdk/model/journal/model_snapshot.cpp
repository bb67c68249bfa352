#include "sdk/model/journal/model_snapshot.h"

#include <algorithm>

#include "sdk/core/exceptions.h"
#include "sdk/model/model.h"
#include "sdk/serialization/io/io_writer.h"

namespace Vantor {

ModelSnapshot::ModelSnapshot() = default;
ModelSnapshot::~ModelSnapshot() = default;

void ModelSnapshot::Capture(const IModel& model, VantSerializationFlags flags) {
    JournalUtil::Serialize(_buffer, model, flags, model.LogicVersion);
    RememberContext(model);
}

void ModelSnapshot::CaptureChecksummed(const IModel& model, std::span<const uint8_t> bytes) {
    IOWriter(_buffer, IOWriter::Mode::Truncate).WriteBytes(bytes);
    RememberContext(model);
}

void ModelSnapshot::RememberContext(const IModel& model) {
    _modelType = &model.Type();
    _logicVersion = model.LogicVersion;
    _resolver = model.GetDataResolver();
    _runtimeData = model.GetRuntimeData();
}

void ModelSnapshot::Clear() {
    _buffer.Clear();
    _runtimeData = nullptr;
}

bool ModelSnapshot::HasSameBytes(std::span<const uint8_t> bytes) const {
    return std::ranges::equal(Bytes(), bytes);
}

Shared<IModel> ModelSnapshot::Restore() const {
    if (IsEmpty()) throw InvalidOperationException("No model has been captured");

    Shared<IModel> model = JournalUtil::Deserialize(*_modelType, Bytes(), _resolver, _logicVersion);
    _runtimeData->CopyResolversTo(*model);
    return model;
}

} // namespace Vantor
