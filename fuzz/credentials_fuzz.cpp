// Arbitrary bytes as a credentials file, and as its payload, which the checksum would otherwise keep out of reach.
#include <cstdlib>

#include "sdk/connection/credentials/atomic_file_read_write_util.h"
#include "sdk/connection/credentials/credentials_store.h"
#include "sdk/serialization/type_list.h"
#include "sdk/serialization/vant_serialization.h"

// Runs once, before the first input, so that `CredentialsData` is registered by the time a blob is
// read.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Vantor::TypeList types;
    types.Add<Vantor::CredentialsData>();
    Vantor::VantSerialization::Initialize(types);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Vantor;
    const std::span bytes(data, size);

    if (const auto payload = AtomicFileReadWriteUtil::TryUnwrapEnvelope(bytes)) {
        // Wrapping the payload must give back the very bytes of the input.
        if (AtomicFileReadWriteUtil::WrapEnvelope(*payload) != std::vector(data, data + size)) std::abort();
    }
    if (const auto credentials = CredentialsStore::TryDeserializeCredentialsBlob(bytes)) {
        const auto blob = CredentialsStore::SerializeCredentialsBlob(*credentials);
        // Here the credentials are compared and not the bytes: an accepted blob may differ from
        // the one written for the same credentials, but that one must read back as equal.
        if (CredentialsStore::TryDeserializeCredentialsBlob(blob) != credentials) std::abort();
    }
    return 0;
}
