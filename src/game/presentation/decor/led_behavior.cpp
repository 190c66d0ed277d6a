/*
 * Steps groups of lamps through colour patterns, with one endless routine for each group that has
 * lamps. GroupCR asks PassOrder which lamps a pass visits, has RunPass paint at each step, waits,
 * and flips the direction between passes for the two loops that go to and fro. OneByTwo has no
 * steps: it repaints the whole group once a pass.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/scene/routine.h"
#include "game/presentation/decor/decor_anims.h"

namespace Quillo {

std::vector<int> LedBehavior::PassOrder(int count, Mode mode, LoopType loop, bool reversed)
{
    std::vector<int> order;
    if (mode == Mode::OneByTwo || count <= 0)
        return order;
    // A ping-pong does not light its end lamp twice in a row.
    const int skip = loop == LoopType::PingPong ? 1 : 0;
    // For four lamps a ping-pong visits 1, 2, 3 and then 2, 1, 0, while a yoyo visits 0 to 3 and
    // then 3 to 0, so its end lamps come twice in a row.
    if (!reversed) {
        for (int index = skip; index < count; ++index)
            order.push_back(index);
    } else {
        for (int index = count - 1 - skip; index >= 0; --index)
            order.push_back(index);
    }
    return order;
}

void LedBehavior::OnStart()
{
    for (size_t index = 0; index < m_ledGroups.size(); ++index) {
        LedGroup& group = m_ledGroups[index];
        group.colorIndex.assign(group.leds.size(), 0);
        for (const Handle<MeshRenderer>& led : group.leds) {
            if (led)
                led->m_material.color = group.offColor;
        }
        // A group without lamps has nothing to wait for, and would spin.
        if (!group.leds.empty())
            StartRoutine(GroupCR(index));
    }
}

void LedBehavior::RunPass(LedGroup& group, bool reversed, int step) const
{
    const int count = static_cast<int>(group.leds.size());
    const auto paint = [&](int index, Color color) {
        if (MeshRenderer* led = group.leds[index].Get())
            led->m_material.color = color;
    };
    if (group.mode == Mode::OneByTwo) {
        // Lights the odd lamps on a forward pass and the even ones on a reversed pass.
        for (int index = 0; index < count; ++index)
            paint(index, (index % 2 == 1) == reversed ? group.offColor : group.onColor);
        return;
    }
    if (group.mode == Mode::Switch) {
        const int visits = ++group.colorIndex[step];
        paint(step, visits % 2 == 1 ? group.onColor : group.offColor);
        return;
    }
    paint(step, group.onColor);
    // The lamp just left, with wrap-around: of four, going forward onto 0 puts out 3. A lone lamp
    // is its own neighbour and stays lit.
    const int before = reversed ? (step + 1) % count : (step - 1 + count) % count;
    if (before != step)
        paint(before, group.offColor);
}

Routine LedBehavior::GroupCR(size_t index)
{
    bool reversed = m_ledGroups[index].loopType == LoopType::Inverse;
    while (true) {
        // Read afresh after each wait: the authored fields may have been changed since.
        LedGroup* group = &m_ledGroups[index];
        const int count = static_cast<int>(group->leds.size());
        const float delay = group->delay;
        bool waited = false;
        if (group->mode == Mode::OneByTwo) {
            RunPass(*group, reversed, 0);
            if (delay > 0) {
                co_await Seconds(delay);
                waited = true;
            }
        } else {
            for (const int step : PassOrder(count, group->mode, group->loopType, reversed)) {
                // The list may have been resized during the wait, which would leave the old
                // pointer dangling.
                group = &m_ledGroups[index];
                if (step >= static_cast<int>(group->leds.size()))
                    break;
                RunPass(*group, reversed, step);
                if (delay > 0) {
                    co_await Seconds(delay);
                    waited = true;
                }
            }
        }
        // Each turn of this loop has to wait at least once, or it would hold the frame for ever; a
        // delay of zero therefore runs a whole pass a frame.
        if (!waited)
            co_await NextFrame();
        const LoopType loop = m_ledGroups[index].loopType;
        if (loop == LoopType::Yoyo || loop == LoopType::PingPong)
            reversed = !reversed;
    }
}

}  // namespace Quillo
