#pragma once

#include "engine/scene/component.h"
#include "game/world/tiles/conditions/unlock_condition_save.h"

namespace Quillo {

class CurrencyTileUnlocker;
class Tile;
struct SavedDatas;

/// A link of a tile's chain, on the tile's object. It listens for the one event that can make it pass only while it
/// is in the way, and then asks the tile to check the chain again.
class UnlockCondition : public Component {
public:
    NextCondition nextCondition = NextCondition::AND;
    Handle<Tile> linkedTile;

    static constexpr int kNeverShown = -1;

    ConditionClass Class() const { return m_class; }
    bool RegisteredEvents() const { return m_registeredEvents; }

    virtual bool CanUnlock() { return true; }
    /// Does nothing while it is listening already.
    void RegisterToEvents();
    /// Stops listening and gives up the pad.
    void Ignore();

    /// The failing condition of the highest priority gets the pad.
    virtual int GetDisplayPriority() const { return kNeverShown; }
    virtual bool UseCurrencyTileUnlocker() const { return false; }
    virtual void UpdateCurrencyTileUnlocker(CurrencyTileUnlocker& /*pad*/) {}
    virtual void HideDisplay() {}

    /// Its record, brought up to date.
    virtual UnlockConditionSave& GetSaveClass();
    /// Both records are of this condition's class. `oldData` is what an earlier version of the tile had saved.
    virtual void LoadFromSaveData(const UnlockConditionSave& saveData, const UnlockConditionSave* oldData);

protected:
    explicit UnlockCondition(ConditionClass ownClass) : m_class(ownClass) {}

    static SavedDatas& GetSavedDatas();

    virtual void Subscribe() {}
    virtual void Unsubscribe() {}
    void CheckTile();

private:
    void OnDestroy() override { Ignore(); }
    UnlockConditionSave& InitSaveClass();

    const ConditionClass m_class;
    std::unique_ptr<UnlockConditionSave> save;
    bool m_registeredEvents = false;
};

/// A condition that can show itself on its tile's pad.
class PadCondition : public UnlockCondition {
public:
    bool UseCurrencyTileUnlocker() const final { return GetDisplayPriority() != kNeverShown; }
    void UpdateCurrencyTileUnlocker(CurrencyTileUnlocker& pad) override;
    void HideDisplay() override;

protected:
    using UnlockCondition::UnlockCondition;

    /// The first time that it gets the pad, which has no listeners then.
    virtual void InitUnlocker(CurrencyTileUnlocker& pad) = 0;

    Handle<CurrencyTileUnlocker> m_unlocker;  ///< While it owns the pad.

private:
    bool m_unlockerIsInitialized = false;
};

}  // namespace Quillo
