#pragma once

#include "engine/base/event.h"
#include "game/activities/buffs/buff.h"
#include "game/core/containers/singleton.h"

namespace Quillo {

/// Grants the timed bonuses, at most one of each type, and counts them down in the saved state. The motorbike is
/// a Speed buff that never runs out.
class BuffManager final : public Singleton<BuffManager> {
public:
    /// What a grant does to the time of a buff that is running.
    enum class BuffMode { Set, Additive };

    /// The flag says that the buff has just been granted, and is not merely being restored.
    static inline StaticEvent<BuffType, bool> onBuffStart;
    static inline StaticEvent<BuffType, bool> onBuffUpdate;  ///< Granted again.
    static inline StaticEvent<Buff> onBuffTick;
    static inline StaticEvent<BuffType> onBuffEnd;  ///< While it is still listed.

    static bool HasBuffOfType(BuffType type) { return GetBuffOfType(type); }
    /// Null when none is running. Good until the next buff starts or ends.
    static Buff* GetBuffOfType(BuffType type);

    /// Times are seconds; `totalDuration` is what a full gauge stands for.
    void AddBuff(BuffType buffType, float duration, float totalDuration, BuffMode mode);
    /// At the end of the frame, raises `onBuffStart` for every buff that is running.
    void RefreshAllBuffAvailability() { StartRoutine(RefreshAllBuffAvailabilityCR()); }

private:
    void OnStart() override;
    void OnUpdate() override;

    void Init();
    Routine RefreshAllBuffAvailabilityCR();

    bool m_isInit = false;
};

}  // namespace Quillo
