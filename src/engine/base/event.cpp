#include "engine/base/event.h"

namespace Quillo {
namespace {

std::vector<EventCensus*>& AllLists()
{
    // Never destroyed, because static events leave it on their way out.
    static auto* const lists = new std::vector<EventCensus*>;
    return *lists;
}

}  // namespace

EventCensus::EventCensus() : m_index(AllLists().size()) { AllLists().push_back(this); }

EventCensus::~EventCensus()
{
    std::vector<EventCensus*>& lists = AllLists();
    lists[m_index] = lists.back();
    lists[m_index]->m_index = m_index;
    lists.pop_back();
}

size_t EventCensus::LiveListeners()
{
    size_t count = 0;
    for (const EventCensus* list : AllLists())
        count += list->Count();
    return count;
}

}  // namespace Quillo
