/*
 * Checks how a collection screen spreads skins over pages and what a store's collection contains.
 * MakeCatalogue fills the assets, then initialises assets and player data in that order, and
 * InitContent builds the pages from them. PagesOf turns the pages into strings of names, so an
 * expected layout can be read at a glance. The pages hold pointers into the catalogue's array, so
 * the array must not change while a result is in use.
 */
#include "engine/platform/twins/twin_platform.h"
#include "game/core/config/game_assets.h"
#include "game/core/config/game_config.h"
#include "game/core/save/game_datas.h"
#include "game/ui/main_scene/collection/collection_content.h"
#include "support/runtime_test.h"

namespace Quillo::Scene::MainScene::UI {
namespace {

/// A catalogue of skins named by rarity and rank: "L1" is the first legendary, "C3" the third common or rare.
class CollectionContentTest : public RuntimeTest {
protected:
    // Catalogue() returns the first entry, so one has to exist before a test fills it.
    CollectionContentTest() { m_assets.unlockableContentInfoArray = {{}}; }

    // Adds to what the catalogue already holds; a test that builds several catalogues clears the
    // array first.
    void MakeCatalogue(int legendaries, int epics, int commonRares)
    {
        std::vector<UnlockableContent>& items = Catalogue().unlockableContentArray;
        // Mixed, so that the sorting shows: commons first in the catalogue, then rares, epics and legendaries.
        const auto add = [&](char letter, Rarity rarity, int count) {
            for (int rank = 1; rank <= count; ++rank) {
                const std::string name = fmt::format("{}{}", letter, rank);
                // An odd rank turns a common into a rare: C1 and C3 are rare, C2 is common. The
                // expected pages still run C1, C2, C3, so the two rarities form one group in
                // catalogue order.
                items.push_back({.displayName = name,
                                 .rarity = rank % 2 && rarity == Rarity::Common ? Rarity::Rare : rarity,
                                 .claimType = ClaimType::RV,
                                 .itemRVCountPrice = 3,
                                 .contentToLoad = Template<>(name, [](Object&) {})});
            }
        };
        add('C', Rarity::Common, commonRares);
        add('E', Rarity::Epic, epics);
        add('L', Rarity::Legendary, legendaries);
        // The items have to be in place by now, and the player data is loaded and initialised
        // after the assets it refers to.
        m_assets.Initialize(m_config);
        m_datas.LoadDatas();
        m_datas.Initialize();
    }

    UnlockableContentInfo& Catalogue() { return m_assets.unlockableContentInfoArray.front(); }

    static std::vector<std::string> PagesOf(const CollectionContentPerType& content)
    {
        std::vector<std::string> pages;
        for (const CollectionContentPerType::Items& page : content.pages) {
            std::string names;
            for (const UnlockableContent* item : page)
                names += (names.empty() ? "" : " ") + item->displayName;
            // A page without items becomes an empty string and still counts as a page.
            pages.push_back(names);
        }
        return pages;
    }

    MemoryFiles m_files;
    TwinClock m_clock;
    TwinPlatform m_twins{m_files, m_clock};
    GameConfig m_config;
    GameAssets m_assets;
    // Keeps to the config and assets given here, so it is declared after them and destroyed before
    // them.
    GameDatas m_datas{m_config, m_assets};
};

struct PagingCase {
    int legendaries;
    int epics;
    int commonRares;
    std::vector<std::string> pages;
};

TEST_F(CollectionContentTest, EveryItemIsShownOnceLegendariesThenEpicsThenTheRest)
{
    // In the first case 30 items at 12 a page make three pages. The six epics lie two to a page,
    // and the 19 others fill the room that is left: 5, 10 and 4. In the third case the seven
    // legendaries are split 4 and 3. An empty catalogue still gives one page, which is blank.
    const PagingCase cases[] = {
        {5,
         6,
         19,
         {"L1 L2 L3 L4 L5 E1 E2 C1 C2 C3 C4 C5", "E3 E4 C6 C7 C8 C9 C10 C11 C12 C13 C14 C15", "E5 E6 C16 C17 C18 C19"}},
        {0, 3, 10, {"E1 E2 E3 C1 C2 C3 C4 C5 C6 C7 C8 C9", "C10"}},
        {7, 0, 10, {"L1 L2 L3 L4 C1 C2 C3 C4 C5 C6 C7 C8", "L5 L6 L7 C9 C10"}},
        // The first page has room for six of its nine epics: the other three come first on the next.
        {6, 18, 0, {"L1 L2 L3 L4 L5 L6 E1 E2 E3 E4 E5 E6", "E7 E8 E9 E10 E11 E12 E13 E14 E15 E16 E17 E18"}},
        {0, 0, 0, {""}},
    };
    for (const PagingCase& paging : cases) {
        SCOPED_TRACE(
            fmt::format("{} legendaries, {} epics, {} others", paging.legendaries, paging.epics, paging.commonRares));
        Catalogue().unlockableContentArray.clear();
        MakeCatalogue(paging.legendaries, paging.epics, paging.commonRares);
        const CollectionContentPerType content = InitContent(Catalogue(), 12, m_datas);
        EXPECT_EQ(PagesOf(content), paging.pages);
        EXPECT_EQ(content.pageCount, int(paging.pages.size()));
    }
}

TEST_F(CollectionContentTest, AStoreAlsoShowsWhatThePlayerOwnsOfItsTypeAndKeepsItsOwnType)
{
    // The array reads C1, C2, C3, C4, E1, L1, so index 5 below is L1, 0 is C1 and 1 is C2.
    MakeCatalogue(1, 1, 4);
    // C2 was won elsewhere; the store sells copies of C1 and L1, and something that the catalogue lacks.
    m_datas.UnlockContent(Catalogue().unlockableContentArray[1]);
    // An item here has a price of 3, and C2 is unlocked by three calls before it is expected among
    // the player's own.
    m_datas.UnlockContent(Catalogue().unlockableContentArray[1]);
    m_datas.UnlockContent(Catalogue().unlockableContentArray[1]);
    const UnlockableContentInfo skins{.unlockableContentArray = {Catalogue().unlockableContentArray[5],
                                                                 Catalogue().unlockableContentArray[0],
                                                                 {.displayName = "Stranger"}}};

    const CollectionContentPerType content = InitContent(skins, 12, m_datas);
    EXPECT_EQ(PagesOf(content), std::vector<std::string>{"L1 C1 C2"});
    // The page points at the catalogue's item, not at the copy inside skins. Items are thus
    // matched to the catalogue, and "Stranger", which has no match there, is left out with the one
    // error checked below.
    EXPECT_EQ(content.pages[0][0], &Catalogue().unlockableContentArray[5]);
    EXPECT_EQ(TakeLog(Log::Level::Error).size(), 1u);

    // With no items to take a type from, the result has to carry the type of the info itself.
    const UnlockableContentInfo empty{.unlockableContentType = UnlockableContentType::VEHICLE_SKIN};
    EXPECT_EQ(InitContent(empty, 12, m_datas).type, UnlockableContentType::VEHICLE_SKIN);
}

}  // namespace
}  // namespace Quillo::Scene::MainScene::UI
