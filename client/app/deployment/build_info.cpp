/*
 * Returns two macros fixed at compile time as fresh strings.
 */
#include "client/app/deployment/build_info.h"

namespace Client::BuildInfo {

std::string Version() {
    return VELLMOOR_VERSION;
}

std::string CommitId() {
    return VELLMOOR_COMMIT_ID;
}

} // namespace Client::BuildInfo
