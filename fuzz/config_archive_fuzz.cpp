// Any bytes are either refused with one of our own errors, or are an archive that survives being written again.
// Verifying an archive refuses it with one of our own errors, if at all.

#include <cstdlib>

#include "sdk/config/archive/config_archive.h"
#include "sdk/core/exceptions.h"

using namespace Vantor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::optional<ConfigArchive> archive;
    try {
        archive = ConfigArchive::FromBytes({data, size});
        for (const ConfigArchiveEntry& entry : archive->Entries()) entry.Uncompress();
    } catch (const Exception&) {
        return 0;
    }
    try {
        archive->VerifyContent(archive->Version(), "fuzz");
    } catch (const Exception&) {
    }

    const std::vector<uint8_t> written = archive->ToBytes();
    if (ConfigArchive::FromBytes(written).ToBytes() != written) std::abort();
    return 0;
}
