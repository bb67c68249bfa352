// What executing an action answers: success, or the name of the check that refused it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Vantor {

// Results are declared once, as constants, and compared by identity: a copy equals its declaration, while a second
// declaration with the same name does not.
class VantActionResult {
public:
    // Takes its own address as its identity. The implicit copy constructor copies that address
    // unchanged, so a copy still points at the declared constant. Declare results with static
    // storage only: the address of a destroyed local could turn up again as that of another
    // result.
    constexpr explicit VantActionResult(const char* name) : _declaration(this), _name(name) {}

    constexpr std::string_view Name() const { return _name; }
    // Goes by address, so a result that a game declares under the name "Success" does not count as
    // one.
    constexpr bool IsSuccess() const { return _declaration == &Success; }
    std::string ToString() const { return _name; }

    constexpr bool operator==(const VantActionResult& other) const { return _declaration == other._declaration; }

    // Only declared here, because the class is still incomplete at this point and cannot have a
    // constexpr member of its own type. Each name needs its `VANT_CORE_RESULT` line below the
    // class.
    static const VantActionResult Success;
    static const VantActionResult UnknownError;
    static const VantActionResult InvalidActionType;
    static const VantActionResult InvalidLanguage;
    static const VantActionResult InvalidMailId;
    static const VantActionResult InvalidMail;
    static const VantActionResult MailAlreadyConsumed;
    static const VantActionResult MailNotConsumed;
    static const VantActionResult DuplicateMailId;
    static const VantActionResult InvalidInAppTransactionId;
    static const VantActionResult InvalidInAppTransactionState;
    static const VantActionResult InvalidInAppPurchaseEvent;
    static const VantActionResult InvalidInAppProductId;
    static const VantActionResult TooManyPendingInAppPurchases;
    static const VantActionResult InvalidInAppPlatformProductId;
    static const VantActionResult InvalidInAppPlatform;
    static const VantActionResult InvalidDynamicInAppPurchaseStatus;
    static const VantActionResult InvalidNonDynamicInAppPurchaseStatus;
    static const VantActionResult CannotSetPendingDynamicPurchase;
    static const VantActionResult NoSuchSubscription;
    static const VantActionResult ExistingSubscriptionStateIsNewer;
    static const VantActionResult InvalidFirebaseMessagingToken;
    static const VantActionResult NoSessionDeviceId;
    static const VantActionResult VantOfferGroupHasNoState;
    static const VantActionResult VantOfferNotInGroup;
    static const VantActionResult VantOfferNotPurchasable;
    static const VantActionResult VantOfferDoesNotHaveInAppProduct;

private:
    // The address of the declared constant. It is compared but never dereferenced.
    const VantActionResult* _declaration;
    // Points to the literal that the declaring macro makes from the identifier, so copies share it
    // and nobody frees it.
    const char* _name;
};

// `VANT_CORE_RESULT(InvalidMail)` defines `VantActionResult::InvalidMail` with the name
// "InvalidMail", so text and identifier cannot drift apart. `inline` gives the constant one
// address across all source files, which the comparison by identity needs, and `constexpr` makes
// it ready before any dynamic initialization runs.
#define VANT_CORE_RESULT(Name) inline constexpr VantActionResult VantActionResult::Name(#Name)
VANT_CORE_RESULT(Success);
VANT_CORE_RESULT(UnknownError);
VANT_CORE_RESULT(InvalidActionType);
VANT_CORE_RESULT(InvalidLanguage);
VANT_CORE_RESULT(InvalidMailId);
VANT_CORE_RESULT(InvalidMail);
VANT_CORE_RESULT(MailAlreadyConsumed);
VANT_CORE_RESULT(MailNotConsumed);
VANT_CORE_RESULT(DuplicateMailId);
VANT_CORE_RESULT(InvalidInAppTransactionId);
VANT_CORE_RESULT(InvalidInAppTransactionState);
VANT_CORE_RESULT(InvalidInAppPurchaseEvent);
VANT_CORE_RESULT(InvalidInAppProductId);
VANT_CORE_RESULT(TooManyPendingInAppPurchases);
VANT_CORE_RESULT(InvalidInAppPlatformProductId);
VANT_CORE_RESULT(InvalidInAppPlatform);
VANT_CORE_RESULT(InvalidDynamicInAppPurchaseStatus);
VANT_CORE_RESULT(InvalidNonDynamicInAppPurchaseStatus);
VANT_CORE_RESULT(CannotSetPendingDynamicPurchase);
VANT_CORE_RESULT(NoSuchSubscription);
VANT_CORE_RESULT(ExistingSubscriptionStateIsNewer);
VANT_CORE_RESULT(InvalidFirebaseMessagingToken);
VANT_CORE_RESULT(NoSessionDeviceId);
VANT_CORE_RESULT(VantOfferGroupHasNoState);
VANT_CORE_RESULT(VantOfferNotInGroup);
VANT_CORE_RESULT(VantOfferNotPurchasable);
VANT_CORE_RESULT(VantOfferDoesNotHaveInAppProduct);
#undef VANT_CORE_RESULT

} // namespace Vantor

// Declares one of a game's own results, at namespace scope.
#define VANT_ACTION_RESULT(Name) inline constexpr ::Vantor::VantActionResult Name(#Name)

template <>
struct std::hash<Vantor::VantActionResult> {
    // Hashes the name although equality goes by declaration. Equal results have the same name and
    // therefore the same hash; two declarations that share a name merely collide.
    size_t operator()(const Vantor::VantActionResult& result) const {
        return std::hash<std::string_view>()(result.Name());
    }
};
