/*
 * Covers the containers other game code builds on: an element pool that is also a singleton, a
 * list that reports changes and a property that reports new values. The tests count callbacks and
 * look at what the containers still hold after odd calls, such as double returns, destroyed
 * elements and bad indexes.
 */
#include "game/core/containers/listenable_property.h"
#include "game/core/containers/observed_list.h"
#include "game/core/containers/pool.h"
#include "support/runtime_test.h"

namespace Quillo {
namespace {

struct Piece : Component, IPooledElement {
    void OnElementWasTakenFromPool() override { ++timesTaken; }
    void OnElementWasPutInPool() override {}

    int timesTaken = 0;
};

// Each singleton passes its own class to its base, so Instance() is kept per type.
class PiecePool : public Pool<Piece, PiecePool> {};
class Keeper : public SingletonPersistent<Keeper> {};

class ContainersTest : public RuntimeTest {
protected:
    PiecePool& MakePool(int startSize, bool mayGrow)
    {
        // Settings are made in the spawn callback because the pool needs its prefab and start size
        // when it fills itself.
        return Spawn<PiecePool>([&](PiecePool& pool) {
            pool.m_poolPrefab = {"Piece", [](Object& root) { root.Add<Piece>(); }};
            pool.m_poolStartSize = startSize;
            pool.m_autoResize = mayGrow;
        });
    }
};

TEST_F(ContainersTest, APoolNeverHandsOneElementToTwo)
{
    PiecePool& pool = MakePool(2, false);
    Piece* first = pool.GetElement(nullptr);
    // Of these four returns only the first counts; the repeat, the null and the stranger must not
    // enter the pool.
    for (Piece* returned : {first, first, static_cast<Piece*>(nullptr), &Spawn<Piece>()})
        pool.HideElement(returned);
    EXPECT_FALSE(first->GetObject().IsActive());

    // The other element comes first, then the returned one. A fixed pool of two is then empty and
    // gives null, which a doubly stored element would have prevented.
    EXPECT_NE(pool.GetElement(nullptr), first);
    EXPECT_EQ(pool.GetElement(nullptr), first);
    EXPECT_EQ(pool.GetElement(nullptr), nullptr);
    EXPECT_EQ(first->timesTaken, 2);
}

TEST_F(ContainersTest, APoolGrowsAndAWorldChangeTakesBackWhatStillExists)
{
    PiecePool& pool = MakePool(0, true);
    Object& doomed = Object::Create("Doomed");
    pool.GetElement(&doomed);
    pool.GetElement(nullptr);
    // Takes the element parented to it along, so the pool is left with a reference to something
    // destroyed.
    doomed.Destroy();
    Frames(1);
    GameManager::hideAllPooledElements.Raise();
    EXPECT_TRUE(pool.ActiveElements().empty());
    EXPECT_EQ(pool.GetObject().Children().size(), 10);
}

TEST_F(ContainersTest, ASecondSingletonGoesWithoutATraceAndAPersistentOneIsMadeOnDemand)
{
    PiecePool& first = MakePool(1, true);
    const Handle<PiecePool> second = MakePool(1, true);
    // The second pool makes no elements although its start size is 1; its object goes a frame
    // later.
    EXPECT_TRUE(second->GetObject().Children().empty());
    Frames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(PiecePool::Instance().Get(), &first);

    const Handle<Keeper> keeper = Keeper::Instance();
    EXPECT_TRUE(keeper);
    EXPECT_EQ(Keeper::Instance().Get(), keeper.Get());
}

TEST_F(ContainersTest, AnObservedListReportsEveryChangingCallButNotABadIndex)
{
    std::vector<int> wrapped;
    ObservedList<int> list(wrapped);
    int reports = 0;
    ObservedListBase::OnObservedListUpdated.Add(this, [&] { ++reports; });

    list.AddRange(std::array{1, 2, 3});
    list.RemoveAt(0);
    EXPECT_FALSE(list.Remove(9));
    EXPECT_THROW(list.Set(2, 0), CheckFailure);
    EXPECT_THROW(list.RemoveRange(1, 2), CheckFailure);
    EXPECT_THROW(list.Insert(-1, 0), CheckFailure);
    // AddRange, RemoveAt and the Remove that found nothing count one each. The list then holds two
    // items, so index 2, a range of 1 + 2 and index -1 are refused before any report.
    EXPECT_EQ(reports, 3);

    // Copying cuts the tie to the wrapped vector, so the Clear after it leaves 2 and 3 there.
    list.CopyFromList({7});
    list.Clear();
    EXPECT_EQ(wrapped, (std::vector{2, 3}));
}

TEST_F(ContainersTest, AListenablePropertyReportsOnlyRealChanges)
{
    std::vector<int> heard;
    Utils::ListenableProperty<int> property(1, {this, [&](int value) { heard.push_back(value); }});
    for (const int value : {1, 2, 2, 3})
        property.SetValue(value);
    // The starting value 1 is not announced, nor is setting 1 or 2 again.
    EXPECT_EQ(heard, (std::vector{2, 3}));
}

}  // namespace
}  // namespace Quillo
