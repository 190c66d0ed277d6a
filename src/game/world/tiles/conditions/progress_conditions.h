#pragma once

#include "game/world/tiles/conditions/unlock_condition.h"

namespace Quillo {

/// Passes when the player's gang holds a city.
class ClaimedPreviousCityCondition final : public UnlockCondition {
public:
    int m_worldIndex = 0;
    int m_cityIndex = 0;

    ClaimedPreviousCityCondition() : UnlockCondition(ConditionClass::ClaimedPreviousCity) {}

    bool CanUnlock() override;

private:
    void Subscribe() override;
    void Unsubscribe() override;
    void OnCityClaimed(int worldIndex, int cityIndex);
};

/// Passes from an objective on, and always while the objective chain is off.
class ObjectiveChapterCondition final : public UnlockCondition {
public:
    int minimumChapter = 1;

    ObjectiveChapterCondition() : UnlockCondition(ConditionClass::ObjectiveChapter) {}

    bool CanUnlock() override;

private:
    void Subscribe() override;
    void Unsubscribe() override;
};

/// Passes from a chapter of the tutorial on, and always while the objective chain takes its place.
class TutorialChapterCondition final : public UnlockCondition {
public:
    int minimumChapter = 1;

    TutorialChapterCondition() : UnlockCondition(ConditionClass::TutorialChapter) {}

    bool CanUnlock() override;

private:
    void Subscribe() override;
    void Unsubscribe() override;
};

/// Never passes, and says so on the pad.
class ComingSoonCondition final : public PadCondition {
public:
    ComingSoonCondition() : PadCondition(ConditionClass::ComingSoon) {}

    bool CanUnlock() override { return false; }
    int GetDisplayPriority() const override { return 1; }
    void UpdateCurrencyTileUnlocker(CurrencyTileUnlocker& pad) override;

private:
    void InitUnlocker(CurrencyTileUnlocker& pad) override;
};

}  // namespace Quillo
