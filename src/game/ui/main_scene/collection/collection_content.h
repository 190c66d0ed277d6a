#pragma once

#include "game/core/config/unlockable_content.h"

#include <vector>

namespace Quillo {
class GameDatas;
}

namespace Quillo::Scene::MainScene::UI {

/// The items of one store table, sorted by rarity and laid out on pages: legendaries first, then epics, then commons
/// and rares. Each entry is the catalogue's own item, so that its index and its claims can be found.
struct CollectionContentPerType {
    using Items = std::vector<const UnlockableContent*>;

    UnlockableContentType type{};  ///< The table's own, which an empty list keeps.
    Items m_commonRare_Assets;
    Items m_epic_Assets;
    Items m_legendary_Assets;
    int pageCount = 1;
    int epicCountPerPage = 0;
    int legendaryCountPerPage = 0;
    std::vector<Items> pages;  ///< Never empty: an empty store has one empty page.

    const Items& CommonRare_Assets() const { return m_commonRare_Assets; }
    const Items& Epic_Assets() const { return m_epic_Assets; }
    const Items& Legendary_Assets() const { return m_legendary_Assets; }
};

/// Whether two entries stand for one item: a store's table holds copies of the catalogue's, which share its looks.
bool IsSameItem(const UnlockableContent& a, const UnlockableContent& b);

/// Sorts the table, adds the items of its type that the player owns and it lacks, and spreads them over pages of
/// `btnCountPerPage`. A page takes its share of legendaries and of epics, and what the page could not hold is
/// carried to the next one beside its own share, so that every item is shown once. An entry that the catalogue
/// lacks is left out.
CollectionContentPerType InitContent(const UnlockableContentInfo& table, int btnCountPerPage, const GameDatas& datas);

}  // namespace Quillo::Scene::MainScene::UI
