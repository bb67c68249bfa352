#include "sdk/connection/supervisor/session_resource_tracker.h"

#include "sdk/connection/supervisor/connection_errors.h"

namespace Vantor {
namespace {

using namespace std::string_view_literals;

/// The id comes from the server, and will name a folder.
bool IsSafeFolderName(LanguageId language) {
    if (language.IsNull()) return false;
    const std::string& name = language.Value();
    return !name.empty() && name.find_first_of("/\\\0"sv) == std::string::npos && name.find("..") == std::string::npos;
}

class RefusedLocalizationDownload final : public ILocalizationDownload {
public:
    DownloadStatus Status() const override {
        return {DownloadStatus::StatusCode::Error,
                std::make_exception_ptr(InvalidDataException("The server named a language with an invalid id"))};
    }
    void SetAsActiveLocalization() override { throw InvalidOperationException("invalid state, not completed"); }
};

/// Whether the download has ended, and the error if it has ended badly.
bool PollDownload(const IDownload* download, Shared<ConnectionState>& error) {
    using enum DownloadStatus::StatusCode;
    using TimedOut = TransientError::Timeout;
    using Failed = TransientError::ConfigFetchFailed;
    if (!download) return false;

    const DownloadStatus status = download->Status();
    if (status.Code == Timeout) error = MakeShared<TimedOut>(TimedOut::TimeoutSource::ResourceFetch);
    if (status.Code == Error) error = MakeShared<Failed>(status.Error, Failed::FailureSource::ResourceFetch);
    return status.Code == Completed || error;
}

} // namespace

SessionProtocol::SessionResourceProposal SessionResourceTracker::GetResourceProposal() const {
    return {_archive ? _archive->Version() : ContentHash::None, _patches ? _patches->Version : ContentHash::None,
            _localization.ActiveLocalizationLanguage(), _localization.ActiveLocalizationVersion()};
}

void SessionResourceTracker::BeginDownloads(const SessionProtocol::SessionResourceCorrection& correction,
                                            const ConfigDownloader& downloader, const CancellationToken& token) {
    if (const auto& update = correction.LanguageUpdate) {
        _missingLocalization =
            IsSafeFolderName(update->ActiveLanguage)
                ? _localization.BeginFetchLanguage(update->ActiveLanguage, update->LocalizationVersion, token)
                : std::make_unique<RefusedLocalizationDownload>();
    }
    if (const auto& update = correction.PlayerConfigUpdate) {
        _missingArchive = std::make_unique<DownloadTaskWrapper<ConfigArchive>>(downloader.DownloadConfigArchiveAsync(
            ConfigDownloader::SharedConfigName, update->SharedGameConfigVersion, update->UrlSuffix, token));
    }
    if (const auto& update = correction.PlayerConfigPatchesUpdate) {
        _missingPatches = std::make_unique<DownloadTaskWrapper<ConfigDownloader::MaybePatches>>(
            downloader.DownloadConfigPatchesAsync(update->PatchesVersion, token));
    }
}

SessionResourceTracker::PollResult SessionResourceTracker::Poll() {
    Shared<ConnectionState> error;
    bool hasAnyArrived = false;
    const auto poll = [&](auto& pending, std::string_view failure, const auto& takeIntoUse) {
        if (error || !PollDownload(pending.get(), error)) return;
        const auto download = std::move(pending);
        if (error) return _log.Debug(failure, *error);
        takeIntoUse(*download);
        hasAnyArrived = true;
    };

    poll(_missingLocalization, "Failure while fetching localizations: {State}",
         [](auto& download) { download.SetAsActiveLocalization(); });
    poll(_missingArchive, "Failure while fetching game configs: {State}",
         [this](auto& download) { _archive = download.GetResult(); });
    poll(_missingPatches, "Failure while fetching game patches: {State}",
         [this](auto& download) { _patches = download.GetResult(); });

    const bool isAnyPending = _missingLocalization || _missingArchive || _missingPatches;
    return {hasAnyArrived && !isAnyPending && !error, error};
}

void SessionResourceTracker::DropDownloads() {
    _missingLocalization.reset();
    _missingArchive.reset();
    _missingPatches.reset();
}

SessionResourceTracker::SessionConfig SessionResourceTracker::ImportConfig(
    const SessionProtocol::SessionStartSuccess& sessionStart) const {
    if (!_archive) {
        throw InvalidOperationException(
            "Cannot import the session's game config: the shared config archive has not arrived, neither from the "
            "cache nor from the CDN");
    }

    ConnectionGameConfigInfo info{_archive->Version()};
    GameConfigSpecializationKey key;
    if (_patches) {
        info.PatchesVersion = _patches->Version;
        std::vector<ExperimentVariantPair>& memberships = info.ExperimentMemberships.Emplace();
        OrderedDictionary<PlayerExperimentId, ExperimentVariantId> assignment;
        for (const SessionProtocol::ActiveExperimentInfo& experiment : sessionStart.ActiveExperiments.OrEmpty()) {
            memberships.push_back({experiment.ExperimentId, experiment.VariantId});
            assignment.Add(experiment.ExperimentId, experiment.VariantId);
        }
        key = _patches->CreateKeyFromAssignment(assignment);
    }
    return {ImportSpecializedGameConfig(*_archive, _patches, key), std::move(info)};
}

} // namespace Vantor
