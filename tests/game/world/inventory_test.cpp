/*
 * Checks the arithmetic of a currency store: its limits, its questions about being empty or full,
 * and its sharing of a saved record. An inventory is built with its limits already set and is then
 * run for one frame so that they come into force. Its change events are collected in m_raised,
 * where the newest amount is the last.
 */
#include "game/world/currency/inventory.h"
#include "support/runtime_test.h"

namespace Quillo {
namespace {

using enum Currency::Type;
using Limit = Inventory::LimitType;

// Asks for no feedback. Change events are still raised with it, as the first test relies on.
constexpr FeedbackFlags kQuiet = FeedbackFlags::None;

class Inventories : public RuntimeTest {
protected:
    /// Started, with its limits in force, and its change events written down.
    Inventory& Started(Limit limit, std::vector<Currency> limits = {})
    {
        Inventory& inventory = Spawn<Inventory>([&](Inventory& made) {
            made.m_limit = limit;
            made.m_currenciesLimit = std::move(limits);
        });
        inventory.onCurrencyChange.Add(this, [this](Currency::Type, uint64_t amount) { m_raised.push_back(amount); });
        Frames(1);
        return inventory;
    }

    std::vector<uint64_t> m_raised;
};

TEST_F(Inventories, AmountsStopAtTheLimitAtZeroAndAtTheLargestNumber)
{
    Inventory& inventory = Started(Limit::CustomLimitPerCurrency, {{Wallet, 4}, {Wallet, 10}});
    inventory.AddCurrency(Wallet, 3, kQuiet);
    EXPECT_EQ(m_raised, (std::vector<uint64_t>{3, 3})) << "a first addition is told twice";
    // 3 + 12 = 15 is cut to the limit of 10. After that FixLimit has nothing to correct and
    // returns false.
    inventory.AddCurrency(Wallet, 12, kQuiet);
    EXPECT_EQ(inventory.GetCurrency(Wallet), 10u) << "the later of two limits holds";
    EXPECT_EQ(m_raised.back(), 10u);
    EXPECT_FALSE(inventory.FixLimit(Wallet));

    // This currency has no limit entry, so just the range of the unsigned number applies. Taking 5
    // from nothing gives 0, and adding 2 to the largest value stays there, where plain arithmetic
    // would wrap round to 1. Removing all but 1 and then 2 more ends at 0 again.
    inventory.RemoveCurrency(Can, 5, kQuiet);
    EXPECT_EQ(m_raised.back(), 0u);
    inventory.AddCurrency(Can, std::numeric_limits<uint64_t>::max(), kQuiet);
    inventory.AddCurrency(Can, 2, kQuiet);
    EXPECT_EQ(inventory.GetCurrency(Can), std::numeric_limits<uint64_t>::max());
    inventory.RemoveCurrency(Can, std::numeric_limits<uint64_t>::max() - 1, kQuiet);
    inventory.RemoveCurrency(Can, 2, kQuiet);
    EXPECT_EQ(inventory.GetCurrency(Can), 0u);
}

TEST_F(Inventories, OnlyLimitedCurrenciesAreAskedAfter)
{
    struct Case {
        Limit limit;
        std::vector<Currency> limits;
        bool emptyOfOne, emptyOfAll, fullOfOne, fullOfAll;
    };
    // Wallet holds 5 and Can nothing. Without a limit type the list is ignored and every answer is
    // no. With an empty list no currency is empty or full, yet all of them are, as there is none
    // to say otherwise. With both listed, one is full and the other empty, so the "one" questions
    // are true and the "all" questions false.
    const Case cases[] = {
        {Limit::NoLimit, {{Wallet, 5}}, false, false, false, false},
        {Limit::CustomLimitPerCurrency, {}, false, true, false, true},
        {Limit::CustomLimitPerCurrency, {{Wallet, 5}, {Can, 5}}, true, false, true, false},
        {Limit::CustomLimitPerCurrency, {{Wallet, 5}}, false, false, true, true},
    };
    for (const Case& each : cases) {
        Inventory& inventory = Started(each.limit, each.limits);
        inventory.SetCurrency(Wallet, 5, kQuiet);
        EXPECT_EQ(inventory.IsEmpty(true), each.emptyOfOne);
        EXPECT_EQ(inventory.IsEmpty(false), each.emptyOfAll);
        EXPECT_EQ(inventory.HasReachLimit(true), each.fullOfOne);
        EXPECT_EQ(inventory.HasReachLimit(false), each.fullOfAll);
        EXPECT_FALSE(inventory.IsEmpty(Wallet));
    }
}

TEST_F(Inventories, ALoadedRecordIsTheStoreItself)
{
    Inventory& inventory = Started(Limit::NoLimit);
    inventory.SetCurrency(Tire, 7, kQuiet);
    // Loading null leaves the present amounts alone.
    inventory.LoadInventory(nullptr);
    EXPECT_EQ(inventory.GetCurrency(Tire), 7u);

    const auto record = std::make_shared<CurrenciesSaves>();
    inventory.LoadInventory(record);
    // The loaded record replaces the 7 held before, so the sum is 2 and not 9. The inventory
    // writes into the shared record itself, with no separate save step.
    inventory.AddCurrency(Tire, 2, kQuiet);
    EXPECT_EQ(record->ValueOr(Tire), 2u);
    EXPECT_EQ(inventory.GetSaveDictionary(), record);
}

}  // namespace
}  // namespace Quillo
