#pragma once

#include "engine/scene/component.h"
#include "game/activities/tutorial/tutorial_chapter.h"

#include <optional>

namespace Quillo {

class SphereCollider;
class TileArrowIndicator;
class TutorialCharacter;
class VirtualCamera;

/// Runs the tutorial where the objective chain is off: the chapter at the saved index, the guide's steps in it, the
/// final step once the last chapter is done, and the first sale's cinematic.
class TutorialManager final : public Component {
public:
    Handle<TutorialCharacter> m_tutorialCharacter;
    Handle<TileArrowIndicator> m_tileArrowIndicator;
    Handle<SphereCollider> m_characterSphereCollider;  ///< The guide's player trigger.
    Handle<VirtualCamera> m_firstTradeVCam;
    Handle<Transform> m_playerSpotInFirstSellTfm;

    void SetupTutorialChapter();
    void SetupTutorialStep();
    void StopCurrentTutorialStep();
    void SetupFinalStep();
    void OnFirstSellLootStart();

    /// Null before the first chapter is set up.
    const TutorialChapter* CurrentChapter() const { return m_tutorialChapter; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    Routine TutorialStepCR();
    Routine TutorialFinalStepCR();
    Routine FirstSellCR();
    /// The guide's part of a step: his line, his moves, and the trigger's reach around them.
    Routine PlayStep(TutorialStep step, int chapterIndex, int stepIndex);
    Routine CompleteAlreadyReachedCR();
    bool IsChapterAlreadyReached() const;

    const TutorialChapter* m_tutorialChapter = nullptr;  ///< Into the authored list.
    std::optional<TutorialStep> m_tutorialStep;
    RoutineHandle m_tutorialStepCR;
    RoutineHandle m_reachedCheck;
};

}  // namespace Quillo
