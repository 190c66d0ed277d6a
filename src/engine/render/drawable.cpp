/*
 * Keeps the enabled drawables in one unordered array, where each remembers its slot, so that
 * leaving needs no search.
 */
#include "engine/render/drawable.h"

#include "engine/base/class_wide.h"

namespace Quillo {
namespace {

ClassWide<std::vector<Drawable*>> liveDrawables;

}  // namespace

std::span<Drawable* const> Drawable::AllLive() { return *liveDrawables; }

void Drawable::OnEnable()
{
    m_slot = liveDrawables->size();
    liveDrawables->push_back(this);
}

void Drawable::OnDisable()
{
    // The last entry fills the gap. If this is the last one, it overwrites itself and is popped.
    Drawable* last = liveDrawables->back();
    last->m_slot = m_slot;
    (*liveDrawables)[m_slot] = last;
    liveDrawables->pop_back();
}

}  // namespace Quillo
