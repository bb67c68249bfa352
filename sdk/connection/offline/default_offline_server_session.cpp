// How the offline server starts a session, and where its player comes from and goes.
#include "sdk/config/import/game_config_factory.h"
#include "sdk/config/shared_game_config_base.h"
#include "sdk/connection/localization/localization_manager.h"
#include "sdk/connection/offline/default_offline_server.h"
#include "sdk/connection/offline/offline_state_file.h"
#include "sdk/connection/runtime/vantor_sdk.h"
#include "sdk/core/files/file_system.h"
#include "sdk/core/random/entropy_source.h"
#include "sdk/serialization/inspection/pretty_printer.h"

namespace Vantor {
namespace {

using namespace SessionProtocol;

constexpr const char* OfflineDeviceId = "fakedevice";
// The protocol needs these two, and nothing reads them.
constexpr const char* PlaceholderAuthToken = "offline";
constexpr SessionToken OfflineSessionToken{1};

constexpr uint64_t NumGuestNames = 100'000;

OrderedDictionary<LanguageId, ContentHash> LocalizationVersionsOnDevice() {
    OrderedDictionary<LanguageId, ContentHash> versions;
    for (const auto& [language, status] : VantorSDK::LocalizationManager().Languages()) {
        if (const auto version = status.LatestVersionOnDevice()) versions.Add(language, *version);
    }
    return versions;
}

} // namespace

void DefaultOfflineServer::AcceptLogin() {
    SendToClient(MakeShared<Handshake::LoginResponse>(OfflinePlayerId, std::string(OfflineDeviceId),
                                                      std::string(PlaceholderAuthToken),
                                                      Handshake::ConnectionOptions()));
}

void DefaultOfflineServer::StartSession(const SessionStartRequest& request) {
    _postponedSessionStart.reset();
    if (const auto correction = GetResourceCorrection(request.ResourceProposal); correction.HasAnyCorrection()) {
        SendToClient(MakeShared<SessionStartFailure>(
            request.QueryId, SessionStartFailure::ReasonCode::ResourceCorrection, correction, nullptr));
        return;
    }

    SessionPlayer session;
    try {
        session = CreatePlayerModelForSession(request, GetBuiltinGameConfig());
    } catch (const ReadAgainLater& later) {
        // The frames go on meanwhile, and the client waits as for a slow server.
        _postponedSessionStart = {request, VantorSDK::Services().Scheduler->Uptime() + later.Delay};
        return;
    }
    const auto& [player, isNew] = session;
    player->TimeZoneInfo = request.TimeZoneInfo.ValueOr({}).GetCorrected();
    player->SessionDeviceId = std::string(OfflineDeviceId);
    player->SessionToken = OfflineSessionToken;
    player->ServerOptions = {DeletionRequestSafetyDelay};
    if (isNew) player->OnInitialLogin();
    player->OnSessionStarted();
    OnSessionStart(*player);
    _log.Info("Initial player state: {Model}", PrettyPrint::Verbose(*player));

    const auto success = MakeShared<SessionStartSuccess>();
    success->QueryId = request.QueryId;
    success->LogicVersion = _logicVersion;
    success->SessionToken = OfflineSessionToken;
    success->PlayerId = OfflinePlayerId;
    success->PlayerState = InitialPlayerState{
        .PlayerModel = {*player, VantSerializationFlags::SendOverNetwork, _logicVersion}, .CurrentOperation = 1};
    success->LocalizationVersions = LocalizationVersionsOnDevice();
    success->ActiveExperiments = std::vector<ActiveExperimentInfo>();
    _numPayloadMessagesReceived = 0;
    SendToClient(success);

    if (isNew && std::exchange(_startsOverUnusableSave, false)) {
        _log.Warning("A new player has started in place of one that could not be read, which is kept aside");
        OnStartedOverUnreadablePlayer.Invoke();
    }
}

SessionResourceCorrection DefaultOfflineServer::GetResourceCorrection(const SessionResourceProposal& proposal) {
    const ISharedGameConfig& gameConfig = *GetBuiltinGameConfig();
    SessionResourceCorrection correction;
    if (proposal.PlayerSharedGameConfig != gameConfig.ArchiveVersion()) {
        correction.PlayerConfigUpdate =
            SessionResourceCorrection::ConfigArchiveUpdateInfo(gameConfig.ArchiveVersion(), nullptr);
    }

    const auto [language, version] = GetLocalizationLanguageResource(proposal, gameConfig);
    if (language != proposal.ClientActiveLanguage || version != proposal.ClientLocalizationVersion) {
        correction.LanguageUpdate = SessionResourceCorrection::LanguageUpdateInfo{language, version};
    }
    return correction;
}

auto DefaultOfflineServer::GetLocalizationLanguageResource(const SessionResourceProposal& proposal,
                                                           const ISharedGameConfig& gameConfig) -> LanguageResource {
    const OrderedDictionary<LanguageId, ContentHash> versions = LocalizationVersionsOnDevice();
    const LanguageId proposed = proposal.ClientActiveLanguage;
    const LanguageId language = versions.ContainsKey(proposed) ? proposed : gameConfig.DefaultLanguage().LanguageId;

    if (const ContentHash* version = versions.TryGetValue(language)) return {language, *version};
    return {proposed, proposal.ClientLocalizationVersion};
}

std::string DefaultOfflineServer::GetBuiltinGameConfigDirectoryPath() const {
    return VantorSDK::Services().Platform->BuiltinDataPath();
}

std::string DefaultOfflineServer::GetBuiltinGameConfigArchivePath() const {
    return JoinPath(GetBuiltinGameConfigDirectoryPath(), "SharedGameConfig.vta");
}

const Shared<const ISharedGameConfig>& DefaultOfflineServer::GetBuiltinGameConfig() {
    if (!_builtinGameConfig) {
        _builtinGameConfig = GameConfigFactory::Instance().ImportSharedGameConfig(
            PatchedConfigArchive::WithNoPatches(ConfigArchive::FromFile(GetBuiltinGameConfigArchivePath())));
    }
    return _builtinGameConfig;
}

auto DefaultOfflineServer::CreatePlayerModelForSession(const SessionStartRequest& request,
                                                       const Shared<const ISharedGameConfig>& gameConfig)
    -> SessionPlayer {
    if (_offlineOptions.PersistState) {
        if (const auto player = TryRestorePlayer(gameConfig)) return {player, /*IsNew=*/false};
    }

    const Shared<IPlayerModelBase> player = VantorCore::MakePlayerModel();
    player->LogicVersion = _logicVersion;
    player->InitializeNewPlayerModel(VantTime::Now(), gameConfig, OfflinePlayerId,
                                     Format("Guest {0}", EntropySource::Current().NextUInt64() % NumGuestNames));
    return {player, /*IsNew=*/true};
}

Shared<IPlayerModelBase> DefaultOfflineServer::TryRestorePlayer(const Shared<const ISharedGameConfig>& gameConfig) {
    std::vector<std::pair<std::string, std::string>> unusable;
    const auto setAsideUnusable = [&] {
        for (const auto& [copy, reason] : unusable) _stateFile->SetAside(copy, reason);
        _refusedReads.clear();
    };

    for (const std::string& copy : _stateFile->Copies()) {
        std::optional<VantDuration> readAgainIn;
        try {
            const std::optional<DefaultPersistedOfflineState> state = _stateFile->Read(copy, _logicVersion);
            if (!state) continue;
            if (!IsSupportedSchemaVersion(state->PlayerSchemaVersion)) {
                // Whole, but another game's: the player starts anew, not from the copy before it.
                unusable.emplace_back(copy, "another version of the game has stored it");
                break;
            }

            const Shared<IPlayerModelBase> player = RestorePlayer(*state, gameConfig);
            if (!unusable.empty()) _log.Warning("Restored the player from the earlier copy in {FilePath}", copy);
            setAsideUnusable();
            return player;
        } catch (const StoredPlayerRefusedException& error) {
            const int refusals = ++_refusedReads[copy];
            if (refusals < OfflineStateFile::ReadAttempts) {
                readAgainIn = OfflineStateFile::ReadRetryDelays.at(static_cast<size_t>(refusals - 1));
                _log.Warning("Could not read {FilePath}, trying again in {Delay}: {Error}", copy, *readAgainIn,
                             DescribeException(error));
            } else {
                _log.Warning("The stored player in {FilePath} cannot be read: {Error}", copy, DescribeException(error));
                unusable.emplace_back(copy, DescribeException(error));
            }
        } catch (const std::exception& error) {
            _log.Warning("The stored player in {FilePath} cannot be used: {Error}", copy, DescribeException(error));
            unusable.emplace_back(copy, DescribeException(error));
        }
        // The copies are tried again from the first, which may have come back meanwhile.
        if (readAgainIn) throw ReadAgainLater{*readAgainIn};
    }
    _startsOverUnusableSave = !unusable.empty();
    setAsideUnusable();
    return nullptr;
}

bool DefaultOfflineServer::IsSupportedSchemaVersion(int32_t schemaVersion) const {
    const VantVersionRange supported = _offlineOptions.SupportedSchemaVersions;
    if (schemaVersion >= supported.MinVersion && schemaVersion <= supported.MaxVersion) return true;

    _log.Info("Persisted PlayerSchemaVersion {SchemaVersion} outside supported range ({SupportedSchemaVersions})",
              schemaVersion, supported);
    return false;
}

Shared<IPlayerModelBase> DefaultOfflineServer::RestorePlayer(const DefaultPersistedOfflineState& state,
                                                             const Shared<const ISharedGameConfig>& gameConfig) {
    const Shared<IPlayerModelBase> player = state.PlayerModel.Deserialize(gameConfig.Get(), _logicVersion);
    player->LogicVersion = _logicVersion;
    player->SetGameConfig(gameConfig);
    player->Log = _log;
    player->AnalyticsEventHandler = PlayerAnalyticsEventHandler::NopHandler();

    const VantTime now = VantTime::Now();
    const VantDuration elapsed = now - state.PersistedAt;
    _log.Info("Elapsed time while state was persisted: {ElapsedAsPersisted}", elapsed);
    player->OnRestoredFromPersistedState(now, std::max(elapsed, VantDuration::Zero));
    OnPlayerRestored(*player, state.PlayerSchemaVersion);
    return player;
}

std::string DefaultOfflineServer::GetPersistedStatePath() {
    return JoinPath(VantorSDK::Services().Platform->PersistentDataPath(), "VantorPersistedState.vtb");
}

void DefaultOfflineServer::TryPersistState() {
    Store(/*workers=*/nullptr);
}

void DefaultOfflineServer::ScheduleStore(VantDuration delay) {
    if (!_storeDueAt) _storeDueAt = VantorSDK::Services().Scheduler->Uptime() + delay;
}

void DefaultOfflineServer::StoreIfDue() {
    FollowUpFailedStores();
    Scheduler& scheduler = *VantorSDK::Services().Scheduler;
    if (_storeDueAt && scheduler.Uptime() >= *_storeDueAt) Store(scheduler.Workers().get());
}

void DefaultOfflineServer::FollowUpFailedStores() {
    const int failures = _stateFile->ConsecutiveFailures();
    if (!_offlineOptions.PersistState || failures == 0 || _stateFile->IsWriting()) return;

    if (failures >= FailedStoresBeforeWarning && !std::exchange(_hasWarnedOfFailingStores, true)) {
        _log.Warning("The player could not be stored {NumFailures} times in a row; trying on", failures);
        OnStoringKeepsFailing.Invoke();
    }
    ScheduleStore(StoreRetryDelay);
}

void DefaultOfflineServer::Store(Executor* workers) {
    const IPlayerModelBase* player = PlayerModel();
    // In the middle of an action, the last store is a better player than this one.
    if (!_offlineOptions.PersistState || !player || player->IsRunningOperation) return;

    _storeDueAt.reset();
    _log.Info("Persisting state to {FilePath}: {PlayerModel}", GetPersistedStatePath(), PrettyPrint::Verbose(*player));
    try {
        const DefaultPersistedOfflineState state{
            .PersistedAt = _lastFrameAt,
            .PlayerSchemaVersion = _offlineOptions.SupportedSchemaVersions.MaxVersion,
            .PlayerModel = {*player, VantSerializationFlags::Persisted, _logicVersion},
        };
        if (workers) {
            _stateFile->WriteOn(*workers, state, _logicVersion);
        } else {
            _stateFile->Write(state, _logicVersion);
        }
    } catch (const std::exception& error) {
        _log.Error("Failed to serialize the player: {Error}", DescribeException(error));
    }
}

} // namespace Vantor
