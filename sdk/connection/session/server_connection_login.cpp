// From the server's hello to its answer to the login.
#include "sdk/connection/messages/client_internal_messages.h"
#include "sdk/connection/session/server_connection.h"
#include "sdk/serialization/inspection/pretty_printer.h"

namespace Vantor {
namespace {

bool AreCommitIdsAcceptable(std::string_view client, std::string_view server, ClientServerCommitIdCheckRule rule) {
    const auto isDefined = [](std::string_view id) { return !id.empty() && id != "undefined"; };
    if (!isDefined(client) || !isDefined(server)) return rule != ClientServerCommitIdCheckRule::Strict;
    return client == server || rule == ClientServerCommitIdCheckRule::Disabled;
}

} // namespace

void ServerConnection::HandleOnConnect(const Handshake::ServerHello& hello, const TransportHandshakeReport& report) {
    _log.Debug("Connected to server.");
    ++_connDiagnostics.HellosSent;
    ++_connDiagnostics.HellosReceived;
    _statistics.DurationToConnected = _scheduler.Uptime() - _connectionStartedAt;
    _incomingMessages.push_back(MakeShared<ConnectedToServer>(
        report.ChosenHostname, report.ChosenProtocol == AddressFamily::IPv4, report.TlsPeerDescription));
    _watchdog = DeadlineIn(WatchdogPatience);
    if (!CheckServerHello(hello)) return;

    const MessagePtr login = MakeLoginRequest();
    ++(_currentSession ? _connDiagnostics.ResumptionLoginsSent : _connDiagnostics.InitialLoginsSent);
    _handshakePhase = ServerHandshakePhase::WaitingForLoginCompletion;

    // The session request does not wait for the login's answer, which saves a round trip.
    SendDirectly(login);
    if (_currentSession) {
        SendDirectly(
            MakeShared<SessionProtocol::SessionResumeRequest>(_currentSession->SessionParticipant.ResumptionInfo()));
    } else {
        SendSessionStartRequest();
    }
}

bool ServerConnection::CheckServerHello(const Handshake::ServerHello& hello) {
    _log.Debug("Received {Message}", PrettyPrint::Compact(hello));
    const auto gotHello = MakeShared<GotServerHello>();
    gotHello->ServerHello = hello;
    EnqueueInfo(gotHello);

    if (hello.FullProtocolHash != _setup.FullProtocolHash) {
        _log.Warning("Full protocol hash mismatch: client=0x{ClientProtocol:X8} vs server=0x{ServerProtocol:X8}",
                     _setup.FullProtocolHash, hello.FullProtocolHash);
        const auto mismatch = MakeShared<FullProtocolHashMismatchInfo>();
        mismatch->ClientProtocolHash = _setup.FullProtocolHash;
        mismatch->ServerProtocolHash = hello.FullProtocolHash;
        EnqueueInfo(mismatch);
    }

    const std::string& clientId = _setup.BuildVersion.CommitId.OrEmpty();
    const std::string& serverId = hello.CommitId.OrEmpty();
    if (AreCommitIdsAcceptable(clientId, serverId, _setup.Config.CommitIdCheckRule)) return true;

    _log.Warning(
        "Commit Id mismatch: client={ClientCommitId}, server={ServerCommitId}, checkRule={CheckRule} (you may "
        "configure this from the DeploymentConfig / CommitIdCheckRule)",
        clientId, serverId, _setup.Config.CommitIdCheckRule);
    Terminate<CommitIdMismatchMismatchError>(clientId, serverId);
    return false;
}

MessagePtr ServerConnection::MakeLoginRequest() const {
    const LoginCredentials& credentials = _setup.Credentials;
    Shared<Handshake::LoginRequest> request;
    if (credentials.SocialAuthClaim) {
        const auto social = MakeShared<Handshake::SocialAuthenticationLoginRequest>();
        social->Claim = credentials.SocialAuthClaim;
        request = social;
    } else {
        const auto device = MakeShared<Handshake::DeviceLoginRequest>();
        device->AuthToken = credentials.AuthToken;
        request = device;
    }
    request->DeviceId = credentials.DeviceId;
    request->PlayerId = credentials.PlayerId;
    request->IsBot = credentials.IsBot;
    request->DebugDiagnostics = _setup.GetDebugDiagnostics(_currentSession.has_value());
    request->GamePayload = _setup.Config.LoginGamePayload;
    return request;
}

void ServerConnection::HandleLoginMessage(const VantMessage& message) {
    if (const auto* response = dynamic_cast<const Handshake::LoginResponse*>(&message)) {
        HandleLoginResponse(*response);
    } else if (const auto* mismatch = dynamic_cast<const Handshake::LogicVersionMismatch*>(&message)) {
        HandleLogicVersionMismatch(mismatch->ServerAcceptedLogicVersions);
    } else if (const auto* redirect = dynamic_cast<const Handshake::RedirectToServer*>(&message)) {
        HandleRedirect(redirect->RedirectToEndpoint);
    } else if (dynamic_cast<const Handshake::LoginFailureDueToMaintenanceResponse*>(&message)) {
        _log.Warning("Server is currently ongoing maintenance!");
        Terminate<MaintenanceModeOngoingError>();
    } else if (dynamic_cast<const Handshake::SocialAuthenticationLoginFailure*>(&message)) {
        _log.Warning("Login via social authentication credentials failed!");
        Terminate<SocialAuthenticationLoginFailedError>();
    } else {
        TerminateWithUnexpectedMessage("Expected login response, got {Message}", message);
    }
}

void ServerConnection::HandleLoginResponse(const Handshake::LoginResponse& response) {
    ++_connDiagnostics.LoginSuccessesReceived;
    _connDiagnostics.LastLoginSuccessReceivedAtMS = VantTime::Now().MillisecondsSinceEpoch;
    _log.Info("Successfully logged in");

    if (_setup.Credentials.SocialAuthClaim) {
        CorrectSocialCredentials(response);
    } else if (_setup.Credentials.DeviceId.OrEmpty().empty()) {
        AdoptCreatedCredentials(response);
    } else {
        CorrectDeviceCredentials(response);
    }
    if (_handshakePhase == ServerHandshakePhase::Error) return;

    _statistics.DurationToLoginSuccess = _scheduler.Uptime() - _connectionStartedAt;
    _handshakePhase = ServerHandshakePhase::WaitingForSessionHandshakeCompletion;
}

void ServerConnection::CorrectDeviceCredentials(const Handshake::LoginResponse& response) {
    if (!response.PlayerId.IsValid()) return;
    if (response.PlayerId == _setup.Credentials.PlayerId) {
        return _log.Warning("Server corrected PlayerId but correction did not change it!");
    }

    _setup.Credentials.PlayerId = response.PlayerId;
    ReportCredentials(LoginCredentialsChangedInfo::ChangeType::PlayerIdChanged);
}

void ServerConnection::CorrectSocialCredentials(const Handshake::LoginResponse& response) {
    const bool hasDeviceId = !response.DeviceId.OrEmpty().empty();
    if (!hasDeviceId && !response.PlayerId.IsValid()) return;

    if (hasDeviceId) _setup.Credentials.DeviceId = response.DeviceId;
    if (response.PlayerId.IsValid()) _setup.Credentials.PlayerId = response.PlayerId;
    ReportCredentials(LoginCredentialsChangedInfo::ChangeType::PlayerIdChanged);
}

void ServerConnection::AdoptCreatedCredentials(const Handshake::LoginResponse& response) {
    const auto lacks = [this](std::string_view part) {
        Terminate<SessionError>(Format("Newly created player must receive {0} from server", part));
    };
    if (response.DeviceId.OrEmpty().empty()) return lacks("DeviceId");
    if (response.AuthToken.OrEmpty().empty()) return lacks("AuthToken");
    if (!response.PlayerId.IsValid()) return lacks("PlayerId");

    _setup.Credentials.DeviceId = response.DeviceId;
    _setup.Credentials.AuthToken = response.AuthToken;
    _setup.Credentials.PlayerId = response.PlayerId;
    ReportCredentials(LoginCredentialsChangedInfo::ChangeType::CredentialsCreated);
}

void ServerConnection::ReportCredentials(LoginCredentialsChangedInfo::ChangeType change) {
    const auto info = MakeShared<LoginCredentialsChangedInfo>();
    info->Change = change;
    info->DeviceId = _setup.Credentials.DeviceId;
    info->AuthToken = _setup.Credentials.AuthToken;
    info->PlayerId = _setup.Credentials.PlayerId;
    EnqueueInfo(info);
}

void ServerConnection::HandleLogicVersionMismatch(const Nullable<VantVersionRange>& accepted) {
    if (!accepted) return Terminate<SessionError>("Got a logic version mismatch without the accepted versions");

    _log.Warning(
        "Client LogicVersion is too old for server: clientSupportedLogicVersions={ClientSupportedLogicVersions}, "
        "serverAcceptedLogicVersions={ServerLogicVersionMin}..{ServerLogicVersionMax}",
        _setup.SupportedLogicVersions, accepted->MinVersion, accepted->MaxVersion);
    Terminate<LogicVersionMismatchError>(_setup.SupportedLogicVersions, *accepted);
}

void ServerConnection::HandleRedirect(const Nullable<ServerEndpoint>& endpoint) {
    if (endpoint) {
        _log.Info("Redirecting to server {ServerHost}:{ServerPort} tls={EnableTls} (CdnBaseUrl={CdnBaseUrl})",
                  endpoint->ServerHost, endpoint->ServerPort, endpoint->EnableTls, endpoint->CdnBaseUrl);
    } else {
        _log.Error("Redirecting to null server!");
    }
    Terminate<RedirectToServerError>(endpoint);
}

} // namespace Vantor
