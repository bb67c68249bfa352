/*
 * Adds the connection's serializable types to the given list in one call: the message types
 * through their own function, then the persisted offline and language state, the credentials and
 * the incident reports.
 */
#include "sdk/connection/connection_types.h"

#include "sdk/connection/credentials/credentials_store.h"
#include "sdk/connection/incidents/incident_report.h"
#include "sdk/connection/localization/language_store.h"
#include "sdk/connection/messages/message_types.h"
#include "sdk/connection/offline/offline_state_file.h"
#include "sdk/serialization/type_list.h"

namespace Vantor {

void RegisterConnectionTypes(TypeList& types) {
    RegisterMessageTypes(types);
    types.Add<DefaultPersistedOfflineState, LocalizationManagerPersistedState>();
    types
        .Add<CredentialsData, PlayerIncidentReport::TerminalNetworkError, PlayerIncidentReport::UnhandledExceptionError,
             PlayerIncidentReport::SessionCommunicationHanged, PlayerIncidentReport::SessionStartFailed>();
}

} // namespace Vantor
