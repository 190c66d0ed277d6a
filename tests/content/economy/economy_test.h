#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/render/mesh_renderer.h"
#include "game/world/currency/flights/currency_sender.h"
#include "game/world/currency/flights/currency_spawner.h"
#include "game/world/currency/flights/currency_ui_spawner.h"
#include "game/world/currency/inventory.h"
#include "support/game_test.h"

namespace Quillo {

/// The real game, with its pools of flying pieces, and inventories to send between.
class EconomyTest : public GameTest {
protected:
    void SetUp() override { Start(); }

    /// Takes away the game's own pools of flying pieces, for what must work without them.
    void RemovePools()
    {
        DestroyPool<CurrencySenderPool>();
        DestroyPool<CurrencySpawnerPool>();
        DestroyPool<CurrencyUISpawnerPool>();
        Frames(1);
    }

    Inventory& AddInventory(Vec3 position = {})
    {
        Object& holder = Object::Create("Holder");
        holder.SetPosition(position);
        return holder.Add<Inventory>();
    }

private:
    template <class Pool>
    static void DestroyPool()
    {
        if (const auto pool = Pool::Instance())
            pool->GetObject().Destroy();
    }
};

}  // namespace Quillo
