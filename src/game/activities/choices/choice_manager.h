#pragma once

#include "engine/base/event.h"
#include "game/activities/choices/choice.h"
#include "game/core/containers/singleton.h"

#include <string>
#include <string_view>

namespace Quillo {

/// Counts down the choices that were made, in the saved state, while the game runs; when one runs out its point
/// offers it again. One stands in the main scene.
class ChoiceManager final : public Singleton<ChoiceManager> {
public:
    /// The name of a choice that has run out, just before it leaves the list.
    static inline StaticEvent<const std::string&> onChoiceEnd;

    static void AddChoice(Choice choice);
    static bool HasChoiceOfName(std::string_view name) { return GetChoiceOfName(name); }
    /// The first record of that exact name, or null. Good until the list changes.
    static Choice* GetChoiceOfName(std::string_view name);

private:
    void OnRegistered() override;
    void OnUpdate() override;

    bool m_isInit = false;
};

}  // namespace Quillo
