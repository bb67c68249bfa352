// The player's currencies, the timer on which energy comes back, and the pockets in which items wait for a place on a
// board. Coins, gems and event currencies each have a free half and a half bought with real money, which pays first.
#pragma once

#include "logic/player/wallet/wallet_events.h"
#include "sdk/model/player/authentication.h"

namespace GameLogic {

class BoardEventModel;
class ICost;
class ShopEventModel;

namespace StartupValues {

inline constexpr int64_t CoinsAtStart = 100;
inline constexpr int64_t DiamondsAtStart = 100;
inline constexpr int64_t EnergyAtStart = 100;

} // namespace StartupValues

/// Tests as whether the player can pay.
struct Affordability {
    bool CanAfford = false;
    int64_t Missing = 0;

    explicit operator bool() const { return CanAfford; }
};

class Wallet {
    VANT_DECLARE_FRIEND(Wallet);

public:
    using EventCurrencyAmounts = OrderedDictionary<EventCurrencyId, int64_t>;
    using MaybeContext = const Nullable<AnalyticsContext>&;

    /// Regeneration stops here; rewards and purchases may go beyond.
    static constexpr int64_t EnergyNormalMax = 100;

    Wallet() = default;
    Wallet(int64_t coins, int64_t experience, int64_t diamonds, int64_t energy)
        : _coins(coins), _experience(experience), _diamonds(diamonds), _energy(energy) {}

    // Balances.
    int64_t GetCurrencyAmount(Currencies currency, EventCurrencyId eventCurrency = nullptr) const;
    int64_t GetCurrencyAmountFree(Currencies currency, EventCurrencyId eventCurrency = nullptr) const;
    int64_t GetCurrencyAmountHard(Currencies currency, EventCurrencyId eventCurrency = nullptr) const;
    int64_t GetAmountOfCoins() const { return _coins + _hardCoins; }
    int64_t GetAmountOfFreeCoins() const { return _coins; }
    int64_t GetAmountOfHardCoins() const { return _hardCoins; }
    int64_t GetAmountOfDiamonds() const { return _diamonds + _hardDiamonds; }
    int64_t GetAmountOfFreeDiamonds() const { return _diamonds; }
    int64_t GetAmountOfHardDiamonds() const { return _hardDiamonds; }
    int64_t GetAmountOfExperience() const { return _experience; }
    int64_t GetAmountOfScrews() const { return _screws; }
    int64_t GetAmountOfEnergy() const { return _energy; }
    const std::vector<int64_t>& GetBoughtDiamonds() const { return _boughtDiamonds; }
    bool IsWalletAtMax() const { return false; }

    // Affordability.
    /// Throws for `EventCurrency`, which needs a cost to name it.
    Affordability CanAfford(Currencies currency, int64_t amount) const;
    /// `difference` receives the balance minus the cost. Inside a tick or a committed action this also makes the
    /// entries of an event currency, as the server's replay does.
    bool CanAfford(const ICost& cost, int64_t* difference = nullptr);
    bool HasEnoughCoins(int64_t amount) const { return amount <= GetAmountOfCoins(); }
    bool HasEnoughDiamonds(int64_t amount) const { return amount <= GetAmountOfDiamonds(); }
    bool HasEnoughScrews(int64_t amount) const { return amount <= _screws; }
    bool HasEnoughEnergy(int64_t amount) const { return amount <= _energy; }

    // Gaining. The source decides which half receives the amount.
    void AddCurrency(Currencies currency, int64_t amount, CurrencySource source, ItemType item = {},
                     EventCurrencyId eventCurrency = nullptr, MaybeContext context = nullptr);
    void AddCoins(int64_t amount, CurrencySource source, ItemType item = {}, MaybeContext context = nullptr);
    void AddDiamonds(int64_t amount, CurrencySource source, ItemType item = {}, MaybeContext context = nullptr);
    void AddExperience(int64_t amount, CurrencySource source, ItemType item = {}, MaybeContext context = nullptr);
    void AddScrews(int64_t amount, CurrencySource source, ItemType item = {}, MaybeContext context = nullptr);
    void AddEnergy(int64_t amount, CurrencySource source, ItemType item = {}, MaybeContext context = nullptr);
    void AddEventCurrency(EventCurrencyId id, int64_t amount, CurrencySource source, MaybeContext context = nullptr);
    /// Only records a purchase; no balance changes.
    void AddBoughtDiamonds(int64_t amount) { _boughtDiamonds.push_back(amount); }
    /// Reports nothing.
    void SetAmountOfExperience(int64_t amount) { _experience = amount; }

    // Spending. Experience cannot be spent: asking succeeds and changes nothing.
    CurrencyUsageResult TryToUse(Currencies currency, int64_t amount, CurrencySink sink, ItemType item = {},
                                 EventCurrencyId eventCurrency = nullptr, MaybeContext context = nullptr);
    CurrencyUsageResult TryToUseCoins(int64_t amount, CurrencySink sink, ItemType item = {},
                                      MaybeContext context = nullptr);
    CurrencyUsageResult TryToUseDiamonds(int64_t amount, CurrencySink sink, ItemType item = {},
                                         MaybeContext context = nullptr);
    CurrencyUsageResult TryToUseScrews(int64_t amount, CurrencySink sink, ItemType item = {},
                                       MaybeContext context = nullptr);
    CurrencyUsageResult TryToUseEnergy(int64_t amount, CurrencySink sink, ItemType item = {},
                                       MaybeContext context = nullptr);
    /// Takes a cost in coins, gems or an event currency; throws for any other.
    CurrencyUsageResult TryToPayCost(const ICost& cost, CurrencySink sink, ItemType item = {},
                                     MaybeContext context = nullptr);

    /// Tells the listeners of a payment that the player was spared. No balance changes.
    void ReportWaivedPayment(const CurrencyLoss& payment) { Report(payment); }

    // Event currencies. An entry, once made, stays: the maps are checksummed in insertion order.
    int64_t GetEventCurrencyCount(EventCurrencyId id) const;
    EventCurrencyAmounts GetAmountOfEventCurrencies() const;
    std::vector<EventCurrencyId> GetEventCurrencies() const;
    const EventCurrencyAmounts& GetTargetEventCurrency(bool bought) const;
    /// Makes the entries of the cost's event currency, if it has one.
    void CheckWallet(const ICost& cost);
    void IntroduceEventCurrencies(const ShopEventModel& shopEvent);

    // Energy.
    int64_t GetLimitForEnergy() const { return EnergyNormalMax; }
    int64_t HowMuchEnergyTimeFillCanGive() const;
    bool IsEnergyOverNormalLimit() const { return _energy > EnergyNormalMax; }
    Nullable<VantTime> GetNextPossibleEnergyRefillTime() const { return _nextPossibleEnergyRefillTime; }
    /// Unless forced, only starts the timer or brings it forward. Full energy clears it.
    void SetNextPossibleEnergyRefillTimeIfNeeded(VantTime time, bool force);
    void CheckIfEnergyShouldBeRegenerated(VantTime now, VantDuration restoreDuration);

    // Pockets. A board event keeps its own, so without `boardEvent` its board has none and nothing happens.
    /// A null board means the garage.
    void AddItemToPocket(ItemType item, MergeBoardId boardId, BoardEventModel* boardEvent = nullptr);
    void AddItemToFirstSlotInPocket(ItemType item, MergeBoardId boardId, BoardEventModel* boardEvent = nullptr);
    bool HasPocket(MergeBoardId boardId, const BoardEventModel* boardEvent = nullptr) const;
    /// `None` for an empty pocket.
    ItemType GetFirstItemInPocket(MergeBoardId boardId, const BoardEventModel* boardEvent = nullptr) const;
    ItemType RemoveFirstItemFromPocket(MergeBoardId boardId, BoardEventModel* boardEvent = nullptr);
    std::vector<ItemType> GetAllItemsInPocket(MergeBoardId boardId, const BoardEventModel* boardEvent = nullptr) const;
    void FindAndRemoveAllItemTypesFromPocket(MergeBoardId boardId, BoardEventModel* boardEvent, ItemType item);
    void ReplaceItemsInPocket(MergeBoardId boardId, BoardEventModel* boardEvent,
                              const OrderedDictionary<ItemType, ItemType>& replacements);
    /// Empties the pocket. Currencies stay.
    void ClearWallet(MergeBoardId boardId, BoardEventModel* boardEvent = nullptr);

    // Rewards for signing in.
    bool HasCollectedSocialAuthReward(AuthenticationPlatform platform) const;
    void MaskSocialAuthRewardAsCollected(AuthenticationPlatform platform);

    /// The owner must outlive the wallet.
    void SetOwner(IWalletOwner& owner) { _owner = &owner; }

    Shared<WalletEvents> Events = MakeShared<WalletEvents>();

private:
    struct CurrencyCounts;

    CurrencyCounts CountsOf(Currencies currency, EventCurrencyId eventCurrency);
    void MakeEventCurrencyEntries(EventCurrencyId id);
    const std::vector<ItemType>* FindPocket(MergeBoardId boardId, const BoardEventModel* boardEvent) const;
    std::vector<ItemType>* EditPocket(MergeBoardId boardId, BoardEventModel* boardEvent);
    void InsertIntoPocket(ItemType item, MergeBoardId boardId, BoardEventModel* boardEvent, bool atFront);

    void Report(const CurrencyGain& gain);
    void Report(const CurrencyLoss& loss);
    void Report(const PocketChange& change);
    template <class Change>
    void TellViews(const Event<const Change&>& event, const Change& change);

    int64_t _coins = 0;
    int64_t _hardCoins = 0;
    int64_t _experience = 0;
    int64_t _diamonds = 0;
    int64_t _hardDiamonds = 0;
    std::vector<int64_t> _boughtDiamonds;
    int64_t _screws = 0;
    int64_t _energy = 0;
    Nullable<VantTime> _nextPossibleEnergyRefillTime;
    std::vector<ItemType> _pocketItems;
    std::vector<ItemType> _eventPocketItems;
    EventCurrencyAmounts _eventCurrencies;
    EventCurrencyAmounts _boughtEventCurrencies;
    std::vector<AuthenticationPlatform> _collectedRewards;

    Ptr<IWalletOwner> _owner;
    bool _isTellingViews = false;
};

} // namespace GameLogic
