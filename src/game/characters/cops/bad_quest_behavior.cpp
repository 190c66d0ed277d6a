/*
 * Guards the flag with a grace period that applies to a PlayerCharacter; for another character the
 * flag is set as asked.
 */
#include "game/characters/cops/bad_quest_behavior.h"

#include "game/characters/player/player_character.h"

namespace Quillo {

void BadQuestBehavior::SetIsDoingBad(bool isDoingBad)
{
    const auto* player = dynamic_cast<const PlayerCharacter*>(character.Get());
    // Exactly 3 seconds still falls within the grace.
    if (isDoingBad && player && player->timeAfterLastRVRetry <= kGraceTime)
        return;
    m_isDoingBad = isDoingBad;
}

}  // namespace Quillo
