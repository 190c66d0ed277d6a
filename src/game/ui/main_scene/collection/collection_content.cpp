/*
 * Turns one store table into rarity lists and then into pages of pointers to the catalogue's
 * entries. InitContent matches the table's items with the catalogue, adds owned items that the
 * table lacks, works out how many legendaries and epics a page should take, and passes the lists
 * to LayOutPages. The results point into the arrays held by GameDatas, so they are good only while
 * those arrays stay in place.
 */
#include "game/ui/main_scene/collection/collection_content.h"

#include "engine/base/log.h"
#include "game/core/save/game_datas.h"

namespace Quillo::Scene::MainScene::UI {
namespace {

using Items = CollectionContentPerType::Items;

// Rounds up: 7 by 3 gives (7 + 2) / 3 = 3. The divisor must be positive.
int CeilDivide(size_t count, int by) { return int((count + size_t(by) - 1) / size_t(by)); }

/// A small set all goes on the first page; a larger one is spread evenly, and one a page over many pages.
int CountPerPage(size_t count, int pageCount, size_t smallSet, int btnCountPerPage)
{
    if (count <= smallSet)
        return btnCountPerPage;
    // Ten items over four pages give three a page; four items over five pages give one.
    return size_t(pageCount) < count ? CeilDivide(count, pageCount) : 1;
}

// Returns the address of the catalogue's entry, not of the table's copy, or null when nothing
// matches.
const UnlockableContent* FindInCatalogue(const UnlockableContent& item, const GameDatas& datas)
{
    for (const UnlockableContent& entry : datas.GetUnlockableContentArray(item.unlockableContentType)) {
        if (IsSameItem(entry, item))
            return &entry;
    }
    return nullptr;
}

Items& ListOf(CollectionContentPerType& content, Rarity rarity)
{
    switch (rarity) {
    // Common, rare and any other value share the default list.
    case Rarity::Legendary: return content.m_legendary_Assets;
    case Rarity::Epic: return content.m_epic_Assets;
    default: return content.m_commonRare_Assets;
    }
}

/// Moves up to `allowance` items of `list`, from `next` on, onto the page while it has room.
void Take(const Items& list, size_t& next, size_t allowance, Items& page, size_t pageSize)
{
    for (; allowance > 0 && next < list.size() && page.size() < pageSize; --allowance)
        page.push_back(list[next++]);
}

// Fills each page in the order legendary, epic, common or rare, with three cursors that run on
// from page to page. Commons and rares have no share: they take whatever room is left. Because the
// loop tests at its end, empty lists still give one empty page.
std::vector<Items> LayOutPages(const CollectionContentPerType& content, int btnCountPerPage)
{
    const size_t pageSize = size_t(std::max(btnCountPerPage, 1));
    const size_t total =
        content.m_legendary_Assets.size() + content.m_epic_Assets.size() + content.m_commonRare_Assets.size();
    std::vector<Items> pages;
    size_t legendaries = 0;
    size_t epics = 0;
    size_t commonRares = 0;
    do {
        // Each page's share adds up, so a share that a full page cut short comes on the next one.
        const size_t shares = pages.size() + 1;
        Items& page = pages.emplace_back();
        // Subtracting what was taken so far leaves the arrears plus this page's share. With two
        // epics a page and only one placed on the first, the second may take 2 * 2 - 1 = 3. The
        // result cannot go below zero, since Take stops at its allowance.
        Take(content.m_legendary_Assets, legendaries, shares * size_t(content.legendaryCountPerPage) - legendaries,
             page, pageSize);
        Take(content.m_epic_Assets, epics, shares * size_t(content.epicCountPerPage) - epics, page, pageSize);
        Take(content.m_commonRare_Assets, commonRares, pageSize, page, pageSize);
    } while (legendaries + epics + commonRares < total);
    return pages;
}

}  // namespace

// Entries without an asset match only themselves; otherwise all such entries of a type would pass
// for one item.
bool IsSameItem(const UnlockableContent& a, const UnlockableContent& b)
{
    return &a == &b || (a.unlockableContentType == b.unlockableContentType && a.contentToLoad &&
                        a.contentToLoad == b.contentToLoad);
}

CollectionContentPerType InitContent(const UnlockableContentInfo& table, int btnCountPerPage, const GameDatas& datas)
{
    CollectionContentPerType content{.type = table.unlockableContentType};
    const auto holds = [&](const UnlockableContent& entry) {
        return std::ranges::any_of(table.unlockableContentArray,
                                   [&](const UnlockableContent& item) { return IsSameItem(item, entry); });
    };
    for (const UnlockableContent& item : table.unlockableContentArray) {
        if (const UnlockableContent* entry = FindInCatalogue(item, datas))
            ListOf(content, entry->rarity).push_back(entry);
        else
            Log::Error("The store sells {}, which the catalogue lacks", item.displayName);
    }
    // Owned items that the store does not sell are added after the table's own, so they come later
    // within their rarity.
    for (const UnlockableContent& entry : datas.GetUnlockableContentArray(table.unlockableContentType)) {
        if (datas.IsContentUnlocked(entry) && !holds(entry))
            ListOf(content, entry.rarity).push_back(&entry);
    }

    const size_t total =
        content.m_legendary_Assets.size() + content.m_epic_Assets.size() + content.m_commonRare_Assets.size();
    // An estimate that serves only to set the shares; the count that is kept comes from the pages
    // as laid out.
    const int pageCount = std::max(CeilDivide(total, std::max(btnCountPerPage, 1)), 1);
    content.epicCountPerPage = CountPerPage(content.m_epic_Assets.size(), pageCount, 3, btnCountPerPage);
    content.legendaryCountPerPage = CountPerPage(content.m_legendary_Assets.size(), pageCount, 6, btnCountPerPage);
    // Has to follow the two shares above, which LayOutPages reads from the content.
    content.pages = LayOutPages(content, btnCountPerPage);
    content.pageCount = int(content.pages.size());
    return content;
}

}  // namespace Quillo::Scene::MainScene::UI
