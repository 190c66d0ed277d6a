/*
 * Follows the saved game from its bytes on disk up to the rules GameDatas applies to it. SaveFile
 * wraps JSON into a binary envelope, SavedDatas is converted to and from that JSON, and GameDatas
 * loads, migrates and saves the record. Files live in memory, where a test can damage them or make
 * reads and writes fail. Many tests give the save and the backup different key counts, so that the
 * loaded number tells which file was used.
 */
#include "engine/platform/twins/twin_platform.h"
#include "game/core/config/game_assets.h"
#include "game/core/config/game_config.h"
#include "game/core/save/game_datas.h"
#include "game/core/save/save_file.h"
#include "game/core/save/saved_json.h"
#include "support/runtime_test.h"

namespace Quillo {
namespace {

using namespace std::string_literals;

const std::string kSave(SaveFile::FILENAME);
const std::string kBackup(SaveFile::BACKUPFILENAME);
constexpr auto kSkins = UnlockableContentType::CHARACTER_SKIN;

// Doubled braces are literal ones for fmt, so 1 gives a wrapped {"keyCount":1}.
std::string FileOf(int keyCount) { return SaveFile::Wrap(fmt::format(R"({{"keyCount":{}}})", keyCount)); }

class SaveTest : public RuntimeTest {
protected:
    SaveTest()
    {
        // Two chapters, the first with two steps and the second with one; the tutorial test
        // depends on these sizes.
        m_assets.tutorialChapterList = {{.tutorialStepArray = {{}, {}}}, {.tutorialStepArray = {{}}}};
        // One item with the default claim type, one claimed in two goes and one Granted. Tests
        // address them by the indexes 0, 1 and 2.
        m_assets.unlockableContentInfoArray = {{.unlockableContentArray = {
                                                    {.itemRVCountPrice = 5},
                                                    {.claimType = ClaimType::RV, .itemRVCountPrice = 2},
                                                    {.claimType = ClaimType::Granted, .itemRVCountPrice = 5},
                                                }}};
        // Called last, when the lists it works on are filled.
        m_assets.Initialize(m_config);
    }

    // A real load, which may also rewrite, move or remove files, so the order of calls matters in
    // a test.
    int LoadKeyCount() { return SaveFile::LoadDatas(m_assets).keyCount; }
    // Reads the stored bytes without loading, and so changes nothing. The file must exist, or at()
    // throws.
    int KeyCountIn(const std::string& file)
    {
        return SavedDatasFromJson(SaveFile::Unwrap(m_files.m_contents.at(file))).keyCount;
    }
    // Taking the errors also empties the log, so each count covers only what happened since the
    // last call.
    size_t TakeErrors() { return TakeLog(Log::Level::Error).size(); }

    void Launch(std::string_view json)
    {
        // The steps of a launch in order: the record is read, then initialized, then the settings
        // are loaded.
        m_files.m_contents[kSave] = SaveFile::Wrap(json);
        m_datas.LoadDatas();
        m_datas.Initialize();
        m_datas.LoadSettings();
    }

    // Members are built in this order: the twins refer to the files and the clock, and m_datas to
    // the config and the assets, so these come first.
    MemoryFiles m_files;
    TwinClock m_clock;
    TwinPlatform m_twins{m_files, m_clock};
    GameConfig m_config;
    GameAssets m_assets;
    GameDatas m_datas{m_config, m_assets};
};

TEST_F(SaveTest, TheFileIsOneStringInARemotingStream)
{
    // The s suffix keeps the whole literal; as a plain C string it would end at its first zero
    // byte.
    const std::string head = "\0\1\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0\0\0\0\0\6\1\0\0\0"s;
    // The length is written in groups of seven bits, lowest first, with the top bit set while more
    // follow. 127 fits one byte, 128 becomes 80 01, and 16384 is the first to need three.
    const std::pair<size_t, std::string> prefixes[] = {
        {127, "\x7F"}, {128, "\x80\x01"}, {16383, "\xFF\x7F"}, {16384, "\x80\x80\x01"}};
    for (const auto& [length, prefix] : prefixes) {
        // The accented letter takes two bytes in UTF-8, so the text is exactly length bytes long
        // and the prefix must count bytes, not characters.
        const std::string text = "é" + std::string(length - 2, 'x');
        EXPECT_EQ(SaveFile::Wrap(text), head + prefix + text + "\x0B");
        EXPECT_EQ(SaveFile::Unwrap(head + prefix + text + "\x0B"), text);
    }
}

TEST_F(SaveTest, TheRecordIsWrittenInItsStoredOrderAndReadsBackTheSame)
{
    SavedDatas record;
    record.playerName = "Zoë \"💰\"";
    record.levelGiftProgression = 0.1f;
    // JSON has no NaN; the expected text below holds 0 in its place.
    record.currentRollTimer = std::nanf("");
    // The pairs keep their order, 2 before 0, and the largest 64-bit number keeps every digit.
    record.currencyDictionary = {{Currency::Type::Tile, 1}, {Currency::Type::Soft, UINT64_MAX}};
    record.currentBuffs = {{1.5f, 2, BuffType::Money}};
    // A value without a name in the enum must survive as its number.
    record.toolsObtained = {ToolType(77)};
    record.tileSaves = {{{Int2(-1, 2), TileSave{.unlocked = true, .unlockConditions = {"{}"}}}}};
    record.achievementStats.collectibleCollected[CollectibleType::MIAMI].collectibleCollectedDictionary = {{0, true}};

    const std::string json = ToJson(record);
    // Each search starts where the previous piece was found, so the pieces must appear in this
    // order.
    size_t at = 0;
    for (const char* piece : {
             R"({"lastApplicationLaunchTime":0,"consecutiveDaysLaunches":0,)",
             R"("appVersion":"","localNotifications":{"keys":[],"values":[]},"vibrationActive":true,)",
             R"("playerName":"Zoë \"💰\"","keyCount":0,"levelGiftProgression":0.1,)",
             R"("playerTilePosition":{"x":0,"y":0},"unlockableContentDataList":[],"toolsObtained":[77],)",
             R"([{"duration":1.5,"totalDuration":2,"remaingDuration":1.5,"buffType":1,"unlockUnlimited":false}])",
             R"("tileSaves":[{"keys":[{"x":-1,"y":2}],"values":[{"saveVersion":0,"unlocked":true,)",
             R"("warehouseWorkerLevels":[],"warehouseInventory":{"keys":[],"values":[]},"lastPrioIndex":0}]}])",
             R"({"keys":[3],"values":[{"collectibleCollectedDictionary":{"keys":[0],"values":[true]}}]})",
             R"("currencyDictionary":{"keys":[2,0],"values":[1,18446744073709551615]})",
             R"("currentRollTimer":0,)",
             R"("hasAvailablePriceCondition":false})",
         }) {
        at = json.find(piece, at);
        ASSERT_NE(at, std::string::npos) << piece;
    }
    SavedDatas read = SavedDatasFromJson(json);
    // The texts are compared, which covers every written field at once.
    EXPECT_EQ(ToJson(read), json);
}

TEST_F(SaveTest, EveryKindOfDamageFallsBackToTheBackupWithItsReason)
{
    const std::string good = FileOf(1);
    // Each case pairs damaged bytes with a part of the expected error. The cuts at 17 and 22 bytes
    // fall before the record's type and before the text's length, so the bytes added there are
    // read as exactly those. The long run of brackets must be stopped by a depth limit, and
    // 18446744073709551616 is one more than 64 bits hold.
    const std::pair<std::string, const char*> cases[] = {
        {"", "ends too early"},
        {good.substr(0, good.size() - 3), "ends too early"},
        {good.substr(0, 17) + "\x08\x08\1\0\0\0\x0B"s, "record of type 8"},
        {good.substr(0, 22) + "\x80\x80\x80\x80\x80\x01", "five bytes"},
        {SaveFile::Wrap(R"({"keyCount":1,)"), "parse error"},
        {SaveFile::Wrap("[]"), "not an object"},
        {SaveFile::Wrap(std::string(100'000, '[')), "nested too deeply"},
        {SaveFile::Wrap(R"({"keyCount":1,"sessionCount":-1})"), "\"sessionCount\" is not a number in range"},
        {SaveFile::Wrap(R"({"objectiveProgress":18446744073709551616})"), "not a whole number"},
        {SaveFile::Wrap(R"({"currencyDictionary":{"keys":[1,2,3],"values":[1,2]}})"), "there are 3 keys and 2 values"},
        {SaveFile::Wrap(R"({"currencyDictionary":{"keys":[1,1],"values":[1,2]}})"), "same key twice"},
    };
    for (const auto& [bytes, reason] : cases) {
        m_files.m_contents = {{kSave, bytes}, {kBackup, FileOf(2)}};
        EXPECT_EQ(LoadKeyCount(), 2) << reason;
        // The load also puts the backup's content in the place of the damaged save.
        EXPECT_EQ(KeyCountIn(kSave), 2);
        const std::vector<std::string> errors = TakeLog(Log::Level::Error);
        ASSERT_EQ(errors.size(), 1) << reason;
        EXPECT_NE(errors[0].find(reason), std::string::npos) << errors[0];
    }
}

TEST_F(SaveTest, TwoDamagedFilesOrAMissingSaveStartANewGame)
{
    m_files.m_contents = {{kSave, "junk"}, {kBackup, "junk"}};
    EXPECT_EQ(LoadKeyCount(), 0);
    EXPECT_EQ(TakeErrors(), 1);
    // A backup that cannot be read either is removed.
    EXPECT_FALSE(m_files.Exists(kBackup));

    m_files.m_contents = {{kBackup, FileOf(2)}};
    // With no save at all the backup is not consulted: the count is 0 and not 2, and a new save is
    // written.
    EXPECT_EQ(LoadKeyCount(), 0);
    EXPECT_TRUE(m_files.Exists(kSave));
}

TEST_F(SaveTest, AnAilingDiskNeverCostsAGoodFile)
{
    m_files.m_contents = {{kSave, FileOf(1)}, {kBackup, FileOf(2)}};
    // From here writes fail, but the good save still loads.
    m_files.m_full = true;
    EXPECT_EQ(LoadKeyCount(), 1);
    EXPECT_EQ(TakeErrors(), 2);

    m_files.m_contents[kSave] = "junk";
    EXPECT_EQ(LoadKeyCount(), 2);
    // The first load could not replace the junk, so the second one needs the backup to be still in
    // place.
    EXPECT_EQ(LoadKeyCount(), 2) << "the backup still counts after a launch that could not write";
    TakeErrors();

    m_files.m_full = false;
    m_files.m_contents[kSave] = FileOf(1);
    // The save's content is good and only reading it fails. It has to be kept under another name,
    // since the backup takes its place.
    m_files.m_unreadable = {kSave};
    EXPECT_EQ(LoadKeyCount(), 2);
    EXPECT_EQ(TakeErrors(), 1);
    EXPECT_EQ(KeyCountIn(std::string(SaveFile::kSetAsideName)), 1);
}

TEST_F(SaveTest, OnlyADirtyStateIsWrittenAndAFailedWriteIsTriedAgain)
{
    Launch("{}");
    // Launching may write files itself, and these must not count below.
    m_files.m_written.clear();
    // Changing the dictionary through its accessor does not mark the state dirty, so the save that
    // follows writes nothing.
    m_datas.currencyDictionary()[Currency::Type::Soft] = 5;
    m_datas.SaveDatas();
    EXPECT_TRUE(m_files.m_written.empty());

    m_datas.freeRVSaves.Add("offer");
    EXPECT_TRUE(m_datas.dirty);
    m_datas.keyCount.Set(3);
    m_files.m_readOnly = true;
    m_datas.SaveDatas();
    EXPECT_EQ(TakeErrors(), 1);
    // The failed write leaves the old file whole and the state dirty, so the next save needs no
    // new change to write the 3.
    EXPECT_EQ(KeyCountIn(kSave), 0);

    m_files.m_readOnly = false;
    m_datas.SaveDatas();
    EXPECT_EQ(KeyCountIn(kSave), 3);
    EXPECT_EQ(m_twins.settings.GetInt(PlayerPrefKey::SoundActive), 1);
    EXPECT_FALSE(m_datas.dirty);
}

TEST_F(SaveTest, AnOldRecordIsMigrated)
{
    // A record with an empty name, an unknown key and a single tileSave in place of the list. The
    // unknown key is skipped, and the tiles turn up as the first entry of tileSaves.
    Launch(R"({"playerName":"","sessionCount":4,"currentWorldIndex":2,"unknown":[1],
               "tileSave":{"keys":[{"x":1,"y":1}],"values":[{"unlocked":true}]}})");
    EXPECT_EQ(m_datas.playerName(), "PLAYER");
    EXPECT_TRUE(m_datas.haveCompleteTutorial());
    EXPECT_TRUE(m_datas.ShopBtnVisible());
    EXPECT_TRUE(m_datas.tileSaves[0].At({1, 1}).unlocked);
    EXPECT_TRUE(m_datas.IsContentUnlocked(kSkins, 0));
    // Only the item with claim type RV still has to be earned.
    EXPECT_FALSE(m_datas.IsContentUnlocked(kSkins, 1));
    EXPECT_TRUE(m_datas.IsContentUnlocked(kSkins, 2));
}

TEST_F(SaveTest, AnItemIsOwnedAtItsLastClaimAndStrangersChangeNothing)
{
    Launch(R"({"unlockableContentDataList":[{"currentUnlockableContentID":99}]})");
    const UnlockableContent& item = m_datas.GetUnlockableContent(kSkins, 1);
    // The price is 2: the first claim only counts, the second unlocks, and a third reports false
    // because the item is already owned.
    EXPECT_FALSE(m_datas.UnlockContent(item));
    EXPECT_TRUE(m_datas.UnlockContent(item));
    EXPECT_FALSE(m_datas.UnlockContent(item));

    // A default item belongs to no list in the assets, so it can be neither unlocked nor chosen.
    const UnlockableContent stranger;
    EXPECT_FALSE(m_datas.UnlockContent(stranger));
    m_datas.SetCurrentUnlockableContent(stranger);
    // The stored 99 matches no item. Reading answers 0 instead, while the record keeps its number.
    EXPECT_EQ(m_datas.GetCurrentUnlockableContentID(kSkins), 0);
    EXPECT_EQ(m_datas.unlockableContentDataArray[0].currentUnlockableContentID, 99);
}

TEST_F(SaveTest, TheTutorialIndexesStayWithinTheChapters)
{
    Launch(R"({"tutorialChapterIndex":-4})");
    m_datas.SetTutorialStepIndex(1);
    // Chapter 0 has the steps 0 and 1, so step 2 and chapter -1 leave the position at chapter 0,
    // step 1.
    m_datas.SetTutorialStepIndex(2);
    m_datas.SetTutorialChapterIndex(-1);
    EXPECT_EQ(m_datas.TutorialChapterIndex(), 0);
    EXPECT_EQ(m_datas.TutorialStepIndex(), 1);

    m_datas.SetTutorialChapterIndex(1);
    // Entering another chapter starts again at its first step.
    EXPECT_EQ(m_datas.TutorialStepIndex(), 0);
    EXPECT_FALSE(m_datas.haveCompleteTutorial());
    // One past the last chapter completes the tutorial, while the index stays at 1, the last valid
    // one.
    m_datas.SetTutorialChapterIndex(2);
    EXPECT_EQ(m_datas.TutorialChapterIndex(), 1);
    EXPECT_TRUE(m_datas.haveCompleteTutorial());
}

}  // namespace
}  // namespace Quillo
