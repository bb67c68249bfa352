/*
 * Runs a validator of development-store receipts against a fresh player model. One helper writes
 * the receipt's JSON text and the other encodes it as Base64 and signs it with the SHA-1 of the
 * unencoded text, so a case can break one property and leave the rest intact. The verdict is
 * compared for a whole receipt, for altered ones, for a sale already in the player's history and
 * for a purchase from another store.
 */
#include "sdk/features/purchases/development_receipt_validation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sdk/core/bytes.h"
#include "sdk/core/hashing/digests.h"
#include "sdk/core/text/byte_text.h"
#include "tests/support/model/test_player_model.h"

namespace Vantor {
namespace {

using Status = InAppPurchaseStatus;

const std::string Transaction = "desktop.0123456789abcdef";

/// A development store's sale, with the receipt built from `text` and signed as the stores sign it.
InAppPurchaseEvent Sale(const std::string& text, const std::string& transactionId = Transaction) {
    return InAppPurchaseEvent::ForDevelopment(transactionId, InAppProductId::FromString("gems"), "dev.gems",
                                              ToBase64String(AsBytes(text)), ComputeSHA1(text), nullptr, nullptr);
}

// Arguments that differ from those given to `Sale` yield a correctly signed receipt for another
// sale, so the signature cannot be what gets it refused.
std::string ReceiptText(const std::string& productId = "dev.gems", const std::string& transactionId = Transaction) {
    return R"({"productId":")" + productId + R"(","transactionId":")" + transactionId + R"("})";
}

TEST(DevelopmentReceiptValidation, AcceptsOnlyAWholeReceiptThatNamesItsSale) {
    const Shared<TestPlayerModel> player = TestPlayerModel::Create();
    EXPECT_EQ(DevelopmentReceiptValidation::Validate(Sale(ReceiptText()), *player).Status, Status::ValidReceipt);

    InAppPurchaseEvent forged = Sale(ReceiptText());
    forged.Signature = ComputeSHA1(ReceiptText("dev.other"));
    InAppPurchaseEvent notBase64 = Sale(ReceiptText());
    notBase64.Receipt = "{not base64}";

    // In the last case the short id stands in both the receipt and the event, so the two agree and
    // only the length is left to object to.
    const struct {
        const char* Case;
        InAppPurchaseEvent Purchase;
    } invalid[] = {
        {"another product", Sale(ReceiptText("dev.other"))},
        {"another transaction", Sale(ReceiptText("dev.gems", "desktop.fedcba9876543210"))},
        {"not JSON", Sale("productId=dev.gems")},
        {"a forged signature", forged},
        {"a receipt that is not Base64", notBase64},
        {"a transaction id that is too short", Sale(ReceiptText("dev.gems", "short"), "short")},
    };
    for (const auto& [name, purchase] : invalid) {
        const DevelopmentReceiptVerdict verdict = DevelopmentReceiptValidation::Validate(purchase, *player);
        EXPECT_EQ(verdict.Status, Status::InvalidReceipt) << name;
        EXPECT_FALSE(verdict.IsDuplicateTransaction) << name;
    }
}

TEST(DevelopmentReceiptValidation, FindsATransactionThatWasClaimedBefore) {
    const Shared<TestPlayerModel> player = TestPlayerModel::Create();
    // The history is filled directly, without any claim. The sale judged next is built from the
    // same text and is valid by itself, so only this entry changes the verdict.
    player->InAppPurchaseHistory.push_back(MakeShared<InAppPurchaseEvent>(Sale(ReceiptText())));

    const DevelopmentReceiptVerdict verdict = DevelopmentReceiptValidation::Validate(Sale(ReceiptText()), *player);
    EXPECT_EQ(verdict.Status, Status::ReceiptAlreadyUsed);
    EXPECT_TRUE(verdict.IsDuplicateTransaction);
}

TEST(DevelopmentReceiptValidation, LeavesOtherStoresToTheirOwnJudges) {
    const Shared<TestPlayerModel> player = TestPlayerModel::Create();
    // The text `receipt` holds no JSON, so a valid verdict shows that the development checks were
    // not applied to it.
    const auto google = InAppPurchaseEvent::ForGoogle(Transaction, InAppProductId::FromString("gems"), "g.gems",
                                                      "receipt", "c2ln", "order");
    EXPECT_EQ(DevelopmentReceiptValidation::Validate(google, *player).Status, Status::ValidReceipt);
}

} // namespace
} // namespace Vantor
