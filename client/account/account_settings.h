// The addresses and keys of the outside services that the account's screens reach. A build for a store supplies its
// own; the desktop's services need no key.
#pragma once

namespace Client::AccountSettings {

inline constexpr const char* PrivacyAndTosUrl = "https://vellmoor.example/privacy";
inline constexpr const char* TermsUrl = "https://vellmoor.example/terms";

inline constexpr const char* SupportApiKey = "";
inline constexpr const char* SupportDomain = "support.vellmoor.example";
inline constexpr const char* SupportAppId = "vellmoor_app";

} // namespace Client::AccountSettings
