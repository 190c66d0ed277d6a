/*
 * Carries a boss from his placement to his fight. Setting his city picks one model with its icons
 * and puts him first on his tile, and walking in then offers the challenge until the fight manager
 * reports a start. Accepting it raises one static event that reaches every boss, and the boss it
 * names starts the manager's fight and drops his marker. The bubble has a trigger of its own, so
 * the taunt works apart from the challenge.
 */
#include "game/activities/interactions/city_boss_interact_behavior.h"

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "game/activities/fights/boss/boss_fight_manager.h"
#include "game/characters/player/player_trigger.h"
#include "game/core/app/application_manager.h"
#include "game/core/save/game_datas.h"
#include "game/ui/displays/speech_bubble.h"
#include "game/world/tiles/tile.h"

namespace Quillo {
namespace {

constexpr int kCitiesPerWorld = 2;
constexpr int kBossCount = 4;
constexpr int kPlayerGang = 0;

}  // namespace

void CityBossInteractEvent::InteractBehaviour()
{
    if (auto* boss = static_cast<CityBossInteractBehavior*>(Owner()))
        onStartFight.Raise(*boss);
}

int CityBossInteractBehavior::ModelIndexOf(int world, int city)
{
    // World 1, city 0 gives 1 * 2 + 0 = 2, and world 2, city 0 would give 4, past the last model,
    // so it returns -1. The city is checked by itself because (0, 2) would otherwise also give 2
    // and show another world's boss.
    const bool known = world >= 0 && city >= 0 && city < kCitiesPerWorld && world * kCitiesPerWorld + city < kBossCount;
    return known ? world * kCitiesPerWorld + city : -1;
}

void CityBossInteractBehavior::OnCreate()
{
    AInteractBehaviour::OnCreate();
    if (m_bubbleDisplayPlayerTrigger) {
        m_bubbleDisplayPlayerTrigger->onTriggerEnter.Add(this, &CityBossInteractBehavior::ShowBubble);
        m_bubbleDisplayPlayerTrigger->onTriggerExit.Add(this, &CityBossInteractBehavior::HideBubble);
    }
    CityBossInteractEvent::onStartFight.Add(this, &CityBossInteractBehavior::OnStartFight);
    if (m_bossFightManager)
        m_bossFightManager->cityBoss = *this;
}

void CityBossInteractBehavior::Init()
{
    MakeInteractEvent<CityBossInteractEvent>(sprite, m_outlineSprite);
    if (m_useBubble && Bubble())
        m_interactBubble->Hide(true);
}

SpeechBubble* CityBossInteractBehavior::Bubble()
{
    if (!m_interactBubble) {
        m_interactBubble = SpeechBubblePool::Take();
        // Hidden, as one taken when he is set up: his bubble zone shows it.
        if (m_interactBubble) {
            m_interactBubble->Init(m_speechTransform ? m_speechTransform.Get() : &GetTransform());
            m_interactBubble->m_uiFollower->BelongTo(&GetTransform());
            m_interactBubble->Hide(true);
        }
    }
    return m_interactBubble.Get();
}

void CityBossInteractBehavior::SetWorldAndCityIndex(int wrldIndex, int ctyIndex)
{
    worldIndex = wrldIndex;
    cityIndex = ctyIndex;
    const int shown = ModelIndexOf(wrldIndex, ctyIndex);
    if (shown >= 0 &&
        !(HasIndex(m_bosses, shown) && HasIndex(m_bossesSprites, shown) && HasIndex(m_bossesSpriteOutlines, shown)))
        Log::Error("The boss of world {} city {} lacks his model or his icons", wrldIndex, ctyIndex);
    if (const Sprite* icon = shown >= 0 ? TryAt(m_bossesSprites, shown) : nullptr)
        sprite = *icon;
    if (const Sprite* outline = shown >= 0 ? TryAt(m_bossesSpriteOutlines, shown) : nullptr)
        m_outlineSprite = *outline;
    // Either order works with `Init`: an event already built gets the new icons here, and one
    // built later takes them from the two fields.
    if (auto* event = static_cast<CityBossInteractEvent*>(m_interactEvent.get()))
        event->SetIcons(sprite, m_outlineSprite);

    // The models of the other cities are destroyed, not hidden, and the list shrinks to one entry
    // at most. The index fits only the full authored list, so this runs once per boss.
    std::vector<Handle<Object>> kept;
    for (int i = 0; i < int(m_bosses.size()); ++i) {
        if (!m_bosses[size_t(i)])
            continue;
        if (i == shown) {
            m_bosses[size_t(i)]->SetActive(true);
            kept.push_back(m_bosses[size_t(i)]);
        } else {
            m_bosses[size_t(i)]->Destroy();
        }
    }
    m_bosses = std::move(kept);
    BecomeFirstInteractionOfTile();
}

void CityBossInteractBehavior::BecomeFirstInteractionOfTile()
{
    if (!tile)
        return;
    std::vector<Handle<AInteractBehaviour>>& linked = tile->m_linkedInteractBehaviours;
    // Takes over the first slot instead of pushing the others back, so the interaction that held
    // it is no longer linked to the tile.
    if (linked.empty())
        linked.emplace_back(*this);
    else
        linked.front() = *this;
}

void CityBossInteractBehavior::OnInteractTriggered()
{
    // Without a fight manager the challenge never opens. Only the enter is held back: walking out
    // during the fight still asks to close the popup.
    if (m_bossFightManager && !m_bossFightManager->FightHasStarted())
        AInteractBehaviour::OnInteractTriggered();
}

void CityBossInteractBehavior::ShowBubble()
{
    if (!m_useBubble || !Bubble())
        return;
    // Once the fight runs, the bubble keeps the text it has, so walking back in does not put the
    // taunt over a fight line.
    if (!m_bossFightManager || !m_bossFightManager->FightHasStarted())
        m_interactBubble->SetText("", kTaunt, kTauntTypeTime, 0);
    m_interactBubble->Show();
}

void CityBossInteractBehavior::HideBubble()
{
    if (m_useBubble && m_interactBubble)
        m_interactBubble->Hide();
}

void CityBossInteractBehavior::OnStartFight(CityBossInteractBehavior& boss)
{
    if (&boss != this)
        return;
    if (m_bossFightManager)
        m_bossFightManager->StartBossFight();
    StartFight();
}

void CityBossInteractBehavior::StartFight()
{
    if (m_markerCanvas)
        m_markerCanvas->SetActive(false);
}

void CityBossInteractBehavior::ClaimCity()
{
    ApplicationManager::Datas().ChangeCityGangIndex(worldIndex, cityIndex, kPlayerGang);
}

void CityBossInteractBehavior::OnDestroy()
{
    // The map must not show a boss who is gone.
    if (tile)
        std::erase(tile->m_linkedInteractBehaviours, Handle<AInteractBehaviour>(*this));
    SpeechBubblePool::PutBack(m_interactBubble.Get());
}

}  // namespace Quillo
