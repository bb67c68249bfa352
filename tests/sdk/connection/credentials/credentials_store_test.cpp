#include "sdk/connection/credentials/credentials_store.h"

#include <gmock/gmock.h>

#include "sdk/connection/connection_types.h"
#include "sdk/connection/credentials/atomic_file_read_write_util.h"
#include "tests/support/connection/memory_preferences.h"
#include "tests/support/sdk/captured_log.h"
#include "tests/support/sdk/memory_file_system.h"
#include "tests/support/sdk/test_types.h"

namespace Vantor {
namespace {

VANT_USE_TYPES(RegisterConnectionTypes);

using namespace AtomicFileReadWriteUtil;
using Bytes = std::vector<uint8_t>;

class CredentialsStoreTest : public testing::Test {
protected:
    CredentialsStoreTest() { files.CreateDirectory("/data"); }

    CapturedLog log;
    MemoryFileSystem files;
    MemoryPreferences preferences;
    const CredentialsStore store{"/data", preferences};
    const std::string path = "/data/VantorCredentials.dat";
    const DeviceCredentials first{"d", "t", EntityId::Create(EntityKindCore::Player, 1)};
    const DeviceCredentials second{"device", "token", EntityId::Create(EntityKindCore::Player, 2)};
};

TEST(EnvelopeTest, AnEmptyPayloadHasChecksumZero) {
    EXPECT_EQ(WrapEnvelope({}), (Bytes{'H', 'E', 'A', 'D', 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 'T', 'A', 'I', 'L'}));
}

TEST(EnvelopeTest, AnyChangedMissingOrAddedByteIsRejected) {
    const Bytes payload{1, 2, 3, 4, 5};
    const Bytes intact = WrapEnvelope(payload);
    ASSERT_EQ(TryUnwrapEnvelope(intact), payload);

    for (size_t i = 0; i < intact.size(); ++i) {
        Bytes changed = intact;
        changed[i] ^= 0x80;
        EXPECT_FALSE(TryUnwrapEnvelope(changed)) << i;
        EXPECT_FALSE(TryUnwrapEnvelope(std::span(intact).first(i))) << i;
    }
    Bytes longer = intact;
    longer.push_back(0);
    EXPECT_FALSE(TryUnwrapEnvelope(longer));
}

TEST_F(CredentialsStoreTest, TheBlobKeepsItsStoredForm) {
    EXPECT_EQ(CredentialsStore::SerializeCredentialsBlob({"d", "t", EntityId::FromRaw(5)}),
              (Bytes{15, 2, 12, 2, 2, 'd', 12, 4, 2, 't', 16, 6, 2, 2, 5, 17, 17}));
}

TEST_F(CredentialsStoreTest, EitherCopyRestoresTheOther) {
    ASSERT_TRUE(store.StoreCredentials(first));
    EXPECT_EQ(files.AccessOf(path), FileAccess::OwnerOnly);

    preferences.Values.clear();
    EXPECT_EQ(store.TryGetCredentials().Credentials, first);
    EXPECT_EQ(preferences.Values["pid"], first.PlayerId.ToString());

    files.Delete(path);
    EXPECT_EQ(store.TryGetCredentials().Credentials, first);
    EXPECT_TRUE(files.FileExists(path));

    store.ClearCredentials();
    EXPECT_FALSE(store.TryGetCredentials().Credentials);
    EXPECT_TRUE(log.Contains("Cannot find any credentials, defaulting."));
}

TEST_F(CredentialsStoreTest, IncompleteCredentialsCountAsNone) {
    store.TryStoreFileCredentials({"d", "", first.PlayerId});
    preferences.Values = {{"did", "d"}, {"at", "t"}, {"pid", "not an id"}};
    EXPECT_FALSE(store.TryGetCredentials().Credentials);
}

TEST_F(CredentialsStoreTest, KeysThatCannotBeMovedIntoTheFileAreAPendingError) {
    store.StoreLegacyCredentials(first);
    files.InjectFault(0, FileFault::Crash);
    const LoadedCredentials loaded = store.TryGetCredentials();
    EXPECT_EQ(loaded.Credentials, first);
    EXPECT_TRUE(loaded.PendingIOError);
}

TEST_F(CredentialsStoreTest, AnInterruptedWriteLeavesTheOldOrTheNewCredentials) {
    for (const FileFault fault : {FileFault::Fail, FileFault::Tear, FileFault::Crash}) {
        for (int n = 0;; ++n) {
            ASSERT_TRUE(store.TryStoreFileCredentials(first));
            files.InjectFault(n, fault);
            const bool isStored = store.TryStoreFileCredentials(second);
            const bool hasStruck = files.HasFaultStruck();
            files.Heal();

            preferences.Values.clear();
            EXPECT_EQ(store.TryGetCredentials().Credentials, isStored ? second : first) << n;
            if (!hasStruck) break;
        }
    }
}

} // namespace
} // namespace Vantor
