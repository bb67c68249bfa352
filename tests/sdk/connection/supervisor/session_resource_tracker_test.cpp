#include "sdk/connection/supervisor/session_resource_tracker.h"

#include <gmock/gmock.h>

#include "tests/support/sdk/captured_log.h"

namespace Vantor {
namespace {

using testing::HasSubstr;

class NoLanguage final : public ISessionLocalization {
public:
    LanguageId ActiveLocalizationLanguage() const override { return nullptr; }
    ContentHash ActiveLocalizationVersion() const override { return ContentHash::None; }
    std::unique_ptr<ILocalizationDownload> BeginFetchLanguage(LanguageId, ContentHash, CancellationToken) override {
        throw InvalidOperationException("no language is fetched here");
    }
};

TEST(SessionResourceTracker, ASessionThatStartsBeforeItsArchiveHasArrivedIsToldWhatIsMissing) {
    NoLanguage localization;
    CapturedLog log;
    const SessionResourceTracker tracker(localization, log.Channel());
    ASSERT_FALSE(tracker.HasConfigArchive());
    EXPECT_EQ(tracker.GetResourceProposal().PlayerSharedGameConfig, ContentHash::None);

    EXPECT_THAT([&] { tracker.ImportConfig({}); },
                testing::ThrowsMessage<InvalidOperationException>(HasSubstr("config archive has not arrived")));
}

} // namespace
} // namespace Vantor
