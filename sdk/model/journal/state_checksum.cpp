#include "sdk/model/journal/state_checksum.h"

#include "sdk/core/hashing/murmur_hash.h"
#include "sdk/core/logging/log_channel.h"
#include "sdk/model/model.h"
#include "sdk/serialization/inspection/pretty_printer.h"
#include "sdk/serialization/inspection/tagged_wire_dump.h"
#include "sdk/serialization/io/io_writer.h"
#include "sdk/serialization/vant_serialization.h"

namespace Vantor {

uint32_t JournalUtil::ComputeChecksum(FlatIOBuffer& buffer, const IModel& model) {
    Serialize(buffer, model, VantSerializationFlags::ComputeChecksum, model.LogicVersion);
    return HashState(buffer.Contents());
}

uint32_t JournalUtil::HashState(std::span<const uint8_t> checksumSerialization) {
    return MurmurHash::MurmurHash2(checksumSerialization, MurmurHash::ChecksumSeed);
}

void JournalUtil::Serialize(FlatIOBuffer& buffer, const IModel& model, VantSerializationFlags flags,
                            int32_t logicVersion) {
    IOWriter writer(buffer, IOWriter::Mode::Truncate);
    VantSerialization::WriteTagged(writer, ValueView::Of(model).Unwrap(), flags, logicVersion);
}

Shared<IModel> JournalUtil::Deserialize(const TypeInfo& modelType, std::span<const uint8_t> bytes,
                                        const IGameConfigDataResolver* resolver, int32_t logicVersion) {
    Owned<IModel> model;
    VantSerialization::ReadTagged(bytes, ValueRef::Of(model).Emplace(modelType), resolver, logicVersion);
    return model;
}

uint32_t JournalChecksumHelper::ComputeChecksum(FlatIOBuffer& buffer, const IModel& model) const {
    if (_computeChecksums) return JournalUtil::ComputeChecksum(buffer, model);
    buffer.Clear();
    return NoChecksumComputed;
}

std::string ChecksumUtil::PrintDifference(const LogChannel& log, const NamedState& a, const NamedState& b) {
    std::string diff = PrettyPrinter::Difference(a.Model, b.Model);
    const std::string dumpOfA = TaggedWireSerializer::ToString(a.Serialized);
    const std::string dumpOfB = TaggedWireSerializer::ToString(b.Serialized);

    if (!diff.empty()) {
        log.Warning("State difference ({A} vs {B}): {Diff}", a.Name, b.Name, diff);
    } else if (dumpOfA == dumpOfB) {
        log.Warning("No difference detected between states ({A} vs {B}) detected.", a.Name, b.Name);
    } else {
        log.Warning(
            "Serialization difference ({A} vs {B}) detected, but resulting state is equal. This may be for example due "
            "to different member ordering, some members only being serialized in one version, etc. Please compare the "
            "serialized states below.",
            a.Name, b.Name);
    }
    log.Warning("Full {A} state: {State}", a.Name, PrettyPrint::Verbose(a.Model));
    log.Warning("Full {B} state: {State}", b.Name, PrettyPrint::Verbose(b.Model));
    log.Warning("Serialized {A} state: {SerializedState}", a.Name, dumpOfA);
    log.Warning("Serialized {B} state: {SerializedState}", b.Name, dumpOfB);
    return diff;
}

} // namespace Vantor
