/*
 * Checks what the behavior tree's branch, wait and data nodes return and which children they
 * evaluate. Fixed children append their letter to the fixture's trace when they run, so a test
 * sees both the result and where a branch stopped.
 */
#include "game/characters/behavior_tree/flow_nodes.h"
#include "support/runtime_test.h"

#include <set>

namespace Quillo::BehaviorTree {
namespace {

using enum NodeState;

/// Gives the result that its letter stands for, and writes the letter down.
class Fixed final : public Node {
public:
    Fixed(char letter, std::string& trace) : m_letter(letter), m_trace(trace) {}

private:
    NodeState Run() override
    {
        m_trace += m_letter;
        // Any letter but S and R fails, so "abc" below is three failing children that a selector
        // has to go through to the end.
        return m_letter == 'S' ? SUCCESS : m_letter == 'R' ? RUNNING : FAILURE;
    }

    char m_letter;
    std::string& m_trace;
};

class FlowNodesTest : public RuntimeTest {
protected:
    Nodes Children(std::string_view letters)
    {
        Nodes children;
        for (const char letter : letters)
            children.push_back(Make<Fixed>(letter, m_trace));
        return children;
    }

    template <class T>
    void Expect(std::string_view children, NodeState result, std::string_view evaluated)
    {
        EXPECT_EQ(Make<T>(Children(children))->Evaluate(), result) << typeid(T).name() << children;
        EXPECT_EQ(std::exchange(m_trace, {}), evaluated) << typeid(T).name();
    }

    std::string m_trace;
};

TEST_F(FlowNodesTest, EachBranchStopsWhereItShould)
{
    Expect<Selector>("", FAILURE, "");
    // A selector stops at the first child that does not fail, running ones included. A sequence
    // goes on past a running child and stops only at a failure, so "RS" evaluates both but "RFS"
    // ends at F.
    Expect<Selector>("FRS", RUNNING, "FR");
    Expect<Sequence>("", SUCCESS, "");
    Expect<Sequence>("RS", RUNNING, "RS");
    Expect<Sequence>("RFS", FAILURE, "RF");
    Expect<Parallel>("", FAILURE, "");
    Expect<Parallel>("FSF", SUCCESS, "FSF");
    Expect<Parallel>("RS", RUNNING, "RS");
    Expect<ParallelOneSuccess>("RSF", SUCCESS, "RS");
    Expect<ParallelOneSuccess>("RF", RUNNING, "RF");
    Expect<ParallelOneSuccess>("FF", FAILURE, "FF");
    Expect<Inverter>("", FAILURE, "");
    Expect<Inverter>("R", RUNNING, "R");
    // Only the first child counts for an inverter: F becomes success and S is never evaluated.
    Expect<Inverter>("FS", SUCCESS, "F");
    Expect<SuccessOnly>("R", FAILURE, "R");
}

TEST_F(FlowNodesTest, ARandomOrderChangesFromOneEvaluationToTheNext)
{
    Selector selector(Children("abc"), true);
    std::set<std::string> orders;
    for (int i = 0; i < 100; ++i) {
        selector.Evaluate();
        orders.insert(std::exchange(m_trace, {}));
    }
    // Three children have 3! = 6 orders, and a hundred evaluations leave next to no chance of
    // missing one.
    EXPECT_EQ(orders.size(), 6);
}

TEST_F(FlowNodesTest, WaitsSucceedOnceAndBeginAgain)
{
    RandomWait wait(1, 4);
    EXPECT_EQ(wait.Evaluate(), RUNNING);
    RunFor(0.9);
    EXPECT_EQ(wait.Evaluate(), RUNNING);
    // 0.9 s is below the shortest wait of 1, and 0.9 + 3.2 = 4.1 s is beyond the longest of 4,
    // whatever was drawn.
    RunFor(3.2);
    EXPECT_EQ(wait.Evaluate(), SUCCESS);
    EXPECT_EQ(wait.Evaluate(), RUNNING);

    Timer timer(Children("F"), 0.02f, {this, [this] { m_trace += '!'; }});
    // No frame runs between these evaluations, so the timer advances by being evaluated. Over all
    // four, the child and then the callback run once.
    for (const NodeState expected : {RUNNING, RUNNING, SUCCESS, RUNNING})
        EXPECT_EQ(timer.Evaluate(), expected);
    EXPECT_EQ(m_trace, "F!");
}

TEST_F(FlowNodesTest, ALeafReadsAndClearsWhatTheRootHolds)
{
    constexpr Key<int> kCount{"count"};
    const NodePtr leaf = Make<Node>();
    const NodePtr root = Make<Selector>({Make<Sequence>({Make<Inverter>(leaf)})});
    // Root() climbs from the leaf through inverter and sequence to the selector, so data set there
    // is visible from both ends and can be cleared from the leaf, once.
    leaf->Root().SetData(kCount, 3);
    EXPECT_EQ(*root->GetData(kCount), 3);
    EXPECT_EQ(*leaf->GetData(kCount), 3);
    EXPECT_TRUE(leaf->ClearData(kCount));
    EXPECT_FALSE(leaf->ClearData(kCount));
    EXPECT_EQ(root->GetData(kCount), nullptr);
}

}  // namespace
}  // namespace Quillo::BehaviorTree
