/*
 * Runs one basketball game, from the wait for a first touch to the verdict. StartGame resets
 * scores and clock, subscribes to the balls' static events and starts the wait; the first touch
 * lets OnUpdate count down. A long and quick enough swipe asks the character to throw, the
 * character's callback spawns the ball, and a short delay later NextTurn allows another throw.
 * Balls report baskets and landings through events, which move the streak and the score. Once the
 * clock has run out, CheckScoresToEnd holds the verdict back until no listed ball is still in the
 * air.
 */
#include "game/minigames/basketball/basketball_minigame_behaviour.h"

#include "engine/animation/animator.h"
#include "engine/base/saturate.h"
#include "engine/canvas/floating_number.h"
#include "engine/motion/tweens.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/effects/particle_emitter.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/characters/skins/character_skin.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_assets.h"
#include "game/core/config/game_config.h"
#include "game/core/save/game_datas.h"
#include "game/minigames/basketball/basket_ball.h"
#include "game/minigames/basketball/basketball_character.h"
#include "game/presentation/haptic_player.h"
#include "game/presentation/sound/sound_keys.h"
#include "game/presentation/sound/sound_manager.h"

#include <fmt/format.h>

namespace Quillo {
namespace {

/// Of a swipe's height, only this share counts.
constexpr float kSwipeShare = 0.6f;
/// Shares of the screen's height: a shorter swipe throws nothing, and a counted one is held between the other two.
constexpr float kMinSwipe = 250.0f / 2688;
// Because of kSwipeShare a finger must travel about 417 units on a screen 2688 high to throw at
// all, as 417 * 0.6 is 250. Counted heights from 250 to 350 throw with this same strength.
constexpr float kWeakestSwipe = 350.0f / 2688;
constexpr float kStrongestSwipe = 800.0f / 2688;
constexpr float kSlowestSwipe = 1.5f;  ///< Seconds: a longer touch throws nothing.
constexpr float kNextBallDelay = 0.5f;
constexpr float kRewardStep = 0.1f;  ///< Of the reward, for each difficulty level.
// Reached at level 5, as 5 * 0.1 + 1 = 1.5; higher levels pay no more.
constexpr float kMostReward = 1.5f;
constexpr float kFeedbackDrop = 0.3f;  ///< Units below the hoop.
// Compared exactly in SetupLastTouch, so that a release with no recorded start throws nothing.
constexpr Vec2 kNoTouch{-1, -1};

const GameConfig::BasketBallMinigameConfig& Config()
{
    return ApplicationManager::Config().idleArcade.basketBallMinigameConfig;
}

}  // namespace

int BasketballMinigameBehaviour::GoalFor(int difficultyLevel)
{
    const GameConfig::BasketBallMinigameConfig& config = Config();
    // A level below the lowest, as a damaged save may hold, asks what the lowest asks.
    const int64_t level = std::max(difficultyLevel, 0);
    // Widened before the product, so that a very high level meets the cap instead of overflowing
    // an int. With a base of 5, a step of 2 and a cap of 20, level 3 asks 11, and level 10 makes
    // 25 and asks 20.
    const int64_t goal = int64_t(config.baseGoalAmount) + int64_t(config.goalIncrementPerGame) * level;
    return SaturatingCast<int>(std::min<int64_t>(config.maxGoalCap, goal));
}

uint64_t BasketballMinigameBehaviour::RewardFor(int difficultyLevel, uint64_t highestTilePrice)
{
    const float price = float(highestTilePrice);
    // For a price of 1000, level 0 pays 1000, level 3 pays 1300, and level 9 would make 1900 but
    // is held at 1500. The lower bound keeps a negative level from paying less than the price.
    const float reward = (float(difficultyLevel) * kRewardStep + 1) * price;
    return SaturatingCast<uint64_t>(std::clamp(reward, price, kMostReward * price));
}

uint64_t BasketballMinigameBehaviour::ComputeCurrencyToGive() const
{
    return RewardFor(Save().difficultyLevel, ApplicationManager::Datas().highestTilePriceEncountered());
}

std::string BasketballMinigameBehaviour::ComputeTextToSay() const
{
    return Save().numWin <= 0 ? "You can't beat my score!" : "You won't beat me again!";
}

void BasketballMinigameBehaviour::SetCurrentTimer(float value)
{
    m_currentTimer = value;
    // The cast drops the fraction: 12.9 is announced as 12, and the last value, just under zero,
    // as 0. A full time of zero or less gives a share of 0 rather than a division by zero.
    onCurrentTimerUpdated.Raise(int(value), m_fullTimer > 0 ? value / m_fullTimer : 0);
}

void BasketballMinigameBehaviour::SetPlayerScore(int value)
{
    m_playerScore = value;
    onPlayerScoreChanged.Raise(value);
}

void BasketballMinigameBehaviour::SetScoreToReach(int value)
{
    m_scoreToReach = value;
    onScoreToReachChanged.Raise(value);
}

void BasketballMinigameBehaviour::SetScoreStreak(int value)
{
    m_scoreStreak = value;
    onScoreStreakChanged.Raise(value);
}

Routine BasketballMinigameBehaviour::LaunchMinigame()
{
    co_await AMinigameBehaviour::LaunchMinigame();
    StartGame();
}

// Prepares a whole new game but leaves the clock still: WaitForInputToStartMGCR sets it going. The
// scores and the clock go through their setters so that the screen is refreshed too.
void BasketballMinigameBehaviour::StartGame()
{
    AMinigameBehaviour::StartGame();
    m_canThrow = true;
    m_startTouchPos = kNoTouch;
    if (BasketballCharacter* double_ = m_basketBallCharacter.Get()) {
        double_->GetObject().SetActive(true);
        // The character wears the skin the player has equipped, or its own default when the
        // unlocked content has no template to load.
        const Template<>& equipped = ApplicationManager::Datas()
                                         .GetCurrentUnlockableContent(UnlockableContentType::CHARACTER_SKIN)
                                         .contentToLoad;
        double_->LoadSkin(equipped ? equipped.As<CharacterSkin>() : double_->m_defaultSkin);
        if (m_basketBallAnimatorController)
            double_->GetAnimator().SetController(*m_basketBallAnimatorController);
        double_->ListenToClips();
        double_->ResetAnimator();
    }
    SetScoreToReach(GoalFor(Save().difficultyLevel));
    SetScoreStreak(0);
    // Must come before the routines below start, since TutoCR runs only while the clock is above
    // zero.
    SetCurrentTimer(float(Config().maxTime));
    SetPlayerScore(0);
    // These events belong to the class of balls, not to one ball, so a single subscription covers
    // them all. Adding only if absent keeps a restart from counting a basket twice.
    BasketBall::onBallScored.AddIfAbsent(this, &BasketballMinigameBehaviour::AddScore);
    BasketBall::onBallGrounded.AddIfAbsent(this, &BasketballMinigameBehaviour::ResetScoreStreak);
    SetTriggersActive(true);
    m_waitForInputCR = StartRoutine(WaitForInputToStartMGCR());
}

void BasketballMinigameBehaviour::SetTriggersActive(bool active) const
{
    for (const Handle<BallTrigger>& trigger : {m_hoopDownTrigger, m_hoopUpTrigger, m_groundTrigger})
        if (trigger)
            trigger->GetObject().SetActive(active);
}

Routine BasketballMinigameBehaviour::WaitForInputToStartMGCR()
{
    setTutoVisibleAction.Raise(false, true);
    // A player who never won sees the hint at once.
    m_timerToTuto = Save().numWin > 0 ? Config().timerTuto : 0;
    m_tutoCR = StartRoutine(TutoCR());
    while (Input::Touches().empty())
        co_await NextFrame();
    // The touch that starts the clock can also make the first throw: SetupFirstTouch records it
    // without looking at this flag, which is tested on release, in StartAnimThrowBall.
    m_minigamePlaying = true;
}

// Shows the hint after a spell without touches. A touch refills the countdown and hides the hint;
// the events are raised frame after frame, and the screen ignores those that change nothing.
Routine BasketballMinigameBehaviour::TutoCR()
{
    while (m_currentTimer > 0) {
        m_timerToTuto -= Time::Delta();
        if (!Input::Touches().empty()) {
            m_timerToTuto = Config().timerTuto;
            setTutoVisibleAction.Raise(false, false);
        } else if (m_timerToTuto <= 0) {
            setTutoVisibleAction.Raise(true, false);
        }
        co_await NextFrame();
    }
    setTutoVisibleAction.Raise(false, false);
}

void BasketballMinigameBehaviour::OnUpdate()
{
    if (m_minigamePlaying) {
        SetCurrentTimer(m_currentTimer - Time::Delta());
        if (m_currentTimer < 0) {
            // Cleared before the scores are checked, so this branch runs once for a game and a
            // release after the end starts no throw.
            m_minigamePlaying = false;
            m_canThrow = false;
            if (m_basketBallCharacter)
                m_basketBallCharacter->CancelActions();
            // Drops the pending NextTurn, as no new ball is to be handed out.
            m_ballCR.Stop();
            CheckScoresToEnd();
        }
    }
    const std::span<const Touch> touches = Input::Touches();
    if (!m_canThrow || touches.empty())
        return;
    // Only the first touch in the list is read, so a second finger does not disturb a swipe.
    // Phases other than Began and Ended change nothing here.
    const Touch& first = touches.front();
    if (first.phase == TouchPhase::Began)
        SetupFirstTouch(first.position);
    else if (first.phase == TouchPhase::Ended)
        SetupLastTouch(first.position);
}

void BasketballMinigameBehaviour::SetupFirstTouch(Vec2 inputPos)
{
    m_touchTimeStart = float(Time::Now());
    m_startTouchPos = inputPos;
    HapticPlayer::PlayGlobalHaptic(HapticType::LightImpact);
}

void BasketballMinigameBehaviour::SetupLastTouch(Vec2 inputPos)
{
    if (m_startTouchPos == kNoTouch || !m_canThrow)
        return;
    m_touchTimeFinish = float(Time::Now());
    m_timeInterval = m_touchTimeFinish - m_touchTimeStart;
    m_endTouchPos = inputPos;
    // Only the height of the swipe counts, up or down; its sideways part does not steer.
    const float extent = std::abs(m_endTouchPos.y - m_startTouchPos.y) * kSwipeShare;
    // Measured against the screen's height so that the same gesture throws alike at different
    // resolutions. At 2688 high, a swipe of 1000 counts as 600, a share of about 0.22; one of 1500
    // counts as 900 and is held at the share of 800. The refusals below test the share before it
    // is clamped.
    const float share = extent / Screen::Size().y;
    if (share < kMinSwipe || m_timeInterval > kSlowestSwipe)
        return;
    m_swipeDirection = {0, std::clamp(share, kWeakestSwipe, kStrongestSwipe)};
    StartAnimThrowBall();
    HapticPlayer::PlayGlobalHaptic(HapticType::SoftImpact);
}

void BasketballMinigameBehaviour::StartAnimThrowBall()
{
    if (!m_minigamePlaying || !m_basketBallCharacter)
        return;
    // The ball does not exist yet: it is made when the character calls back. Until NextTurn,
    // further swipes are refused.
    m_basketBallCharacter->Throw({this, &BasketballMinigameBehaviour::OnBallReadyToThrow});
    m_canThrow = false;
}

// The swipe fields still hold the gesture that began this throw, because m_canThrow has kept
// SetupLastTouch from overwriting them.
void BasketballMinigameBehaviour::OnBallReadyToThrow()
{
    BasketBall& ball = m_basketBallPrefab.Instantiate(m_ballBaseTransform.Get());
    m_activeBall = ball;
    ball.Init(m_groundTrigger.Get(), m_hoopUpTrigger.Get(), m_hoopDownTrigger.Get());
    ball.Throw(m_swipeDirection, m_timeInterval);
    // The list serves the verdict, which waits for these balls, and CleanGame, which destroys
    // them. The name is made after the insertion, hence the minus one: the first is "Ball 0".
    m_ballList.emplace_back(ball);
    ball.GetObject().SetName(fmt::format("Ball {}", m_ballList.size() - 1));
    m_ballCR = StartRoutine(SetBallTriggerCR());
}

Routine BasketballMinigameBehaviour::SetBallTriggerCR()
{
    co_await Seconds(kNextBallDelay);
    NextTurn();
}

void BasketballMinigameBehaviour::NextTurn()
{
    if (!m_minigamePlaying)
        return;
    m_canThrow = true;
    if (m_basketBallCharacter)
        m_basketBallCharacter->GetBall();
}

// Called when the clock runs out, then again by a ball that was still in the air. It waits for one
// ball at a time: with balls 1 and 2 flying it listens to ball 1, and once that has landed the
// next pass finds ball 2. This relies on reachedGround being true by the time the event comes. A
// ball that no longer exists does not hold up the verdict.
void BasketballMinigameBehaviour::CheckScoresToEnd()
{
    if (IsEndUnderway())
        return;
    for (const Handle<BasketBall>& ball : m_ballList)
        if (ball && !ball->reachedGround) {
            // Again when that one lands.
            ball->onBallReachedGround.AddIfAbsent(this, &BasketballMinigameBehaviour::CheckScoresToEnd);
            return;
        }
    for (const Handle<BasketBall>& ball : m_ballList)
        if (ball)
            ball->onBallReachedGround.Remove(this, &BasketballMinigameBehaviour::CheckScoresToEnd);
    // A throw that has not let go of its ball by now throws none after the verdict.
    if (m_basketBallCharacter)
        m_basketBallCharacter->DropThrowCallback();
    // The hint's fade at the end of the clock would still show under the verdict's banner.
    m_tutoCR.Stop();
    setTutoVisibleAction.Raise(false, true);
    // A score equal to the goal wins.
    StartResult(m_playerScore >= m_scoreToReach);
}

void BasketballMinigameBehaviour::AddScore()
{
    if (m_hoopPS)
        m_hoopPS->Play();
    // Two baskets close together would otherwise have two sequences moving the same net and hoop.
    // The targets are absolute, so a sequence cut midway still ends at scale 1 and no rotation.
    m_hoopTween.Kill();
    if (m_hoopNetTransform && m_basketTransform) {
        Transform* net = m_hoopNetTransform.Get();
        Transform* hoop = m_basketTransform.Get();
        m_hoopTween = Tweens::Sequence(this)
                          .Append(Tweens::Scale(net, Axis::Z, 1.2f, 0.2f).SetEase(Ease::OutBack))
                          .Join(Tweens::LocalRotate(hoop, Vec3(-6, 0, 0), 0.2f).SetEase(Ease::OutBack))
                          .Append(Tweens::Scale(net, Axis::Z, 1, 0.1f).SetEase(Ease::OutBack))
                          .Join(Tweens::LocalRotate(hoop, Vec3(0, 0, 0), 0.1f).SetEase(Ease::OutBack));
    }
    SoundManager::Instance()->PlaySound(SoundKeys::Sfx::BasketBallSwoosh);
    HapticPlayer::PlayGlobalHaptic(HapticType::MediumImpact);
    // Raised before it is added to the score, so the first basket is worth 1. Three in a row give
    // 1 + 2 + 3 = 6 points, and the number that floats up is the points just earned.
    SetScoreStreak(SaturatingAdd(m_scoreStreak, 1));
    if (m_basketTransform)
        FloatingNumber::Spawn(ApplicationManager::Assets().feedbackPlus,
                              m_basketTransform->Position() - kUp * kFeedbackDrop, m_scoreStreak);
    SetPlayerScore(SaturatingAdd(m_playerScore, m_scoreStreak));
}

void BasketballMinigameBehaviour::ResetScoreStreak() { SetScoreStreak(0); }

Routine BasketballMinigameBehaviour::MinigameWon()
{
    SoundManager::Instance()->PlaySound(SoundKeys::UI::FireWork);
    if (m_basketBallCharacter)
        m_basketBallCharacter->Win();
    co_await AMinigameBehaviour::MinigameWon();
}

Routine BasketballMinigameBehaviour::MinigameLost()
{
    SoundManager::Instance()->PlaySound(SoundKeys::UI::BasketBallBuzzer);
    if (m_basketBallCharacter)
        m_basketBallCharacter->Lose();
    co_await AMinigameBehaviour::MinigameLost();
}

Routine BasketballMinigameBehaviour::MinigameCancel()
{
    m_ballCR.Stop();
    co_await AMinigameBehaviour::MinigameCancel();
}

void BasketballMinigameBehaviour::StopPlay()
{
    AMinigameBehaviour::StopPlay();
    StopThrows();
    // A ball still flying would otherwise call for a verdict on a game that has been stopped.
    for (const Handle<BasketBall>& ball : m_ballList)
        if (ball)
            ball->onBallReachedGround.Remove(this, &BasketballMinigameBehaviour::CheckScoresToEnd);
}

// Shared by StopPlay and CleanGame, and harmless when repeated. The callback is dropped so that a
// throw under way does not spawn a ball afterwards.
void BasketballMinigameBehaviour::StopThrows()
{
    m_canThrow = false;
    m_ballCR.Stop();
    m_waitForInputCR.Stop();
    m_tutoCR.Stop();
    if (m_basketBallCharacter)
        m_basketBallCharacter->DropThrowCallback();
}

void BasketballMinigameBehaviour::CleanGame()
{
    AMinigameBehaviour::CleanGame();
    // The wait for the first touch and the hint would otherwise start a hidden clock in the city.
    StopThrows();
    setTutoVisibleAction.Raise(false, true);
    for (auto ball = m_ballList.rbegin(); ball != m_ballList.rend(); ++ball)
        if (*ball)
            (*ball)->GetObject().Destroy();
    m_ballList.clear();
    m_activeBall = {};
    // The static events outlive this game, so a subscription left behind would go on counting
    // baskets here.
    BasketBall::onBallScored.Remove(this, &BasketballMinigameBehaviour::AddScore);
    BasketBall::onBallGrounded.Remove(this, &BasketballMinigameBehaviour::ResetScoreStreak);
    if (m_basketBallCharacter)
        m_basketBallCharacter->GetObject().SetActive(false);
    SetTriggersActive(false);
}

void BasketballMinigameBehaviour::OnDestroy()
{
    m_hoopTween.Kill();
    AMinigameBehaviour::OnDestroy();
}

}  // namespace Quillo
