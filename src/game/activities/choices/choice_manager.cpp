/*
 * Keeps the picked choices in the saved data and ticks them down each update once that data is
 * initialized, announcing each one that runs out before dropping it.
 */
#include "game/activities/choices/choice_manager.h"

#include "game/core/app/application_manager.h"
#include "game/core/save/game_datas.h"

#include <algorithm>

namespace Quillo {
namespace {

ObservedList<Choice>& Choices() { return ApplicationManager::Datas().currentChoices; }

}  // namespace

void ChoiceManager::AddChoice(Choice choice) { Choices().Add(std::move(choice)); }

Choice* ChoiceManager::GetChoiceOfName(std::string_view name)
{
    const auto found = std::ranges::find(Choices(), name, &Choice::choiceName);
    return found == Choices().end() ? nullptr : &*found;
}

void ChoiceManager::OnRegistered()
{
    GameDatas::WhenInitialized({this, [this] { m_isInit = true; }});
}

void ChoiceManager::OnUpdate()
{
    if (!m_isInit)
        return;
    // Goes backwards, so removing entry i moves none of those still to be visited.
    for (int i = Choices().Count() - 1; i >= 0; --i) {
        if (i < Choices().Count() && Choices()[i].Tick()) {
            // Copied, because a listener that changes the list could invalidate a reference into
            // it.
            const std::string name = Choices()[i].choiceName;
            onChoiceEnd.Raise(name);
            // A listener may have changed the list meanwhile.
            if (i < Choices().Count() && Choices()[i].choiceName == name)
                Choices().RemoveAt(i);
        }
    }
}

}  // namespace Quillo
