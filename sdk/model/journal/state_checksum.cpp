#include "sdk/model/journal/state_checksum.h"

#include "sdk/core/hashing/murmur_hash.h"
#include "sdk/core/logging/log_channel.h"
#include "sdk/core/text/format.h"
#include "sdk/core/text/strings.h"
#include "sdk/model/model.h"
#include "sdk/serialization/inspection/pretty_printer.h"
#include "sdk/serialization/inspection/tagged_wire_dump.h"
#include "sdk/serialization/io/io_writer.h"
#include "sdk/serialization/vant_serialization.h"

namespace Vantor {
namespace {

/// Blanks in `dump` every text that the value holds in or under a member marked `Hide`.
void MaskHiddenTexts(std::string& dump, ValueView wrapped, bool isHidden) {
    // A reference is written as its key, so nothing of the item that it names is in the dump.
    if (wrapped.IsNull() || wrapped.Kind() == TypeKind::ConfigItemPointer) return;

    const ValueView value = wrapped.Unwrap();
    const auto maskPart = [&](ValueView part) { MaskHiddenTexts(dump, part, isHidden); };
    if (value.Kind() == TypeKind::String) {
        if (isHidden && !value.AsText().empty()) dump = ReplaceAll(dump, Format("\"{0}\"", value.AsText()), "<hidden>");
    } else if (value.Type().IsSequence()) {
        value.ForEachElement(maskPart);
    } else if (value.Type().IsDictionary()) {
        value.ForEachEntry([&](ValueView, ValueView entry) { maskPart(entry); });
    } else if (value.Type().IsObject()) {
        for (const MemberInfo& member : value.Type().Members) {
            if (!member.IsSerialized) continue;
            const bool hidesPart = isHidden || member.Has(MemberMarks::Hide);
            value.VisitMember(member, [&](ValueView part) { MaskHiddenTexts(dump, part, hidesPart); });
        }
    }
}

/// A dump knows nothing of types, so by itself it would show the tokens that the printer leaves out.
std::string WithoutSecrets(std::string dump, const IModel& model) {
    MaskHiddenTexts(dump, ValueView::Of(model), /*isHidden=*/false);
    return dump;
}

} // namespace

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
    log.Warning("Serialized {A} state: {SerializedState}", a.Name, WithoutSecrets(dumpOfA, a.Model));
    log.Warning("Serialized {B} state: {SerializedState}", b.Name, WithoutSecrets(dumpOfB, b.Model));
    return diff;
}

} // namespace Vantor
