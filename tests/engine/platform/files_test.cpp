/*
 * Checks that files and settings survive failures, sudden death and damage. A hook that DiskFiles
 * calls before each step of a write first records the steps, and then lets the tests fail or kill
 * a write at each one in turn. The same calls run against the disk and its in-memory twin, which
 * must agree. The settings tests then build on that twin, reading its contents and setting its
 * faults directly.
 */
#include "engine/base/check.h"
#include "engine/base/log.h"
#include "engine/platform/storage/disk_files.h"
#include "engine/platform/storage/folder_lock.h"
#include "engine/platform/storage/settings_store.h"
#include "engine/platform/storage/temporary_folder.h"
#include "engine/platform/twins/memory_files.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Quillo {
namespace {

using Status = FileContent::Status;

class DiskFilesTest : public testing::Test {
protected:
    const std::string m_old = std::string(1000, 'o');
    // Long enough to need more than one block, so that a write can also break off between blocks.
    const std::string m_new = std::string(150'000, 'n');
    TemporaryFolder m_folder;
    DiskFiles m_files{m_folder.Path()};

    // Makes one undisturbed write and returns its steps in order; their positions are the points
    // at which the other tests interrupt.
    std::vector<DiskFiles::Step> StepsOfAWrite()
    {
        std::vector<DiskFiles::Step> steps;
        DiskFiles files(m_folder.Path());
        files.m_beforeStep = [&](DiskFiles::Step step) {
            steps.push_back(step);
            return true;
        };
        EXPECT_TRUE(files.Write("save", m_new));
        EXPECT_GT(std::ranges::count(steps, DiskFiles::Step::WriteBlock), 1);
        return steps;
    }

    /// Only the folder's sync comes after the rename.
    const std::string& SurvivorOf(DiskFiles::Step step) const
    {
        // Before the rename the name still leads to the old bytes, so a failure up to and
        // including that step must leave them.
        return step == DiskFiles::Step::SyncFolder ? m_new : m_old;
    }
};

TEST_F(DiskFilesTest, AWriteThatFailsAtAnyStepSaysSoAndLeavesOneWholeFile)
{
    const auto steps = StepsOfAWrite();
    for (size_t failing = 0; failing < steps.size(); ++failing) {
        // Puts the old bytes back, since a round that fails at the folder's sync leaves the new
        // ones.
        ASSERT_TRUE(m_files.Write("save", m_old));
        DiskFiles broken(m_folder.Path());
        // The counter lives in the lambda: with failing = 2, calls 0 and 1 pass and the third is
        // refused.
        broken.m_beforeStep = [&, step = size_t(0)](DiskFiles::Step) mutable { return step++ != failing; };

        EXPECT_FALSE(broken.Write("save", m_new)) << failing;
        // Comparing inside EXPECT_TRUE makes a failure print the step's number and not 150,000
        // bytes.
        EXPECT_TRUE(m_files.Read("save").bytes == SurvivorOf(steps[failing])) << failing;
        EXPECT_FALSE(m_files.Exists("save.tmp")) << failing;
    }
}

TEST_F(DiskFilesTest, AProcessKilledAtAnyStepLeavesOneWholeFile)
{
    const auto steps = StepsOfAWrite();
    for (size_t fatal = 0; fatal < steps.size(); ++fatal) {
        ASSERT_TRUE(m_files.Write("save", m_old));
        // A killed process cannot tidy up, so this write meets whatever the previous round's child
        // left in the folder.
        ASSERT_EQ(m_files.Read("save").bytes, m_old) << "what the last death left behind got into the file";
        const pid_t child = fork();
        if (child == 0) {
            m_files.m_beforeStep = [&, step = size_t(0)](DiskFiles::Step) mutable {
                // At the fatal step the left side is false, so raise runs and the child ends
                // there; at the others the hook returns true.
                return step++ != fatal || raise(SIGKILL);
            };
            // Leaves without running destructors or the rest of the tests, which belong to the
            // parent.
            _exit(m_files.Write("save", m_new) ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);

        // A child that got to the end of its write would exit normally and fail here.
        EXPECT_TRUE(WIFSIGNALED(status)) << fatal;
        EXPECT_TRUE(m_files.Read("save").bytes == SurvivorOf(steps[fatal])) << fatal;
    }
}

TEST_F(DiskFilesTest, TellsUnreadableFromAbsent)
{
    create_directory(m_folder.Path() / "folder");

    EXPECT_EQ(m_files.Read("nothing").status, Status::Absent);
    EXPECT_EQ(m_files.Read("folder").status, Status::Unreadable);
    EXPECT_TRUE(m_files.Read("folder").error.ends_with("folder: Is a directory"));
}

TEST_F(DiskFilesTest, TheTwinBehavesAsTheDiskDoes)
{
    MemoryFiles memory;
    for (Files* files : std::initializer_list<Files*>{&m_files, &memory}) {
        // The explicit length keeps the zero byte, and the folders a and a/b do not exist yet.
        EXPECT_TRUE(files->Write("a/b/one", std::string_view("1\0", 2)));
        EXPECT_TRUE(files->Append("a/b/one", "2"));
        // This name begins with the letter of the folder removed below and must outlive it, so a
        // removal that matched bare prefixes would fail.
        EXPECT_TRUE(files->Write("ab", "replaced"));
        EXPECT_TRUE(files->Rename("a/b/one", "ab"));
        EXPECT_FALSE(files->Rename("a/b/one", "ab"));
        EXPECT_TRUE(files->Write("a/b/empty", ""));
        EXPECT_EQ(files->Read("a/b/empty").status, Status::Read);

        EXPECT_TRUE(files->Remove("a"));
        // Removing what is already gone counts as success, whereas renaming it does not.
        EXPECT_TRUE(files->Remove("a"));
        EXPECT_FALSE(files->Exists("a/b/empty"));
        EXPECT_EQ(files->Read("ab").bytes, std::string({'1', '\0', '2'}));
    }
}

TEST(FolderLock, RefusesASecondCopyUntilTheFirstHasEnded)
{
    const TemporaryFolder folder;
    std::optional<FolderLock> first(folder.Path() / "new");
    EXPECT_THROW(FolderLock(folder.Path() / "new"), FatalError);
    first.reset();
    EXPECT_NO_THROW(FolderLock(folder.Path() / "new"));
}

TEST(SettingsStore, PersistsExactValuesWithNoCommitAndSkipsWritesThatChangeNothing)
{
    MemoryFiles files;
    SettingsStore store(files);
    store.SetInt("zero", 0);
    // The key holds the separator of the file's lines, and the number would be rounded if it
    // passed through a float.
    store.SetInt("a=b", -2147483647);
    store.SetFloat("volume", 0.1f);
    store.SetFloat("volume", 0.1f);

    const SettingsStore next(files);
    EXPECT_TRUE(next.Has("zero"));
    EXPECT_EQ(next.GetInt("a=b"), -2147483647);
    EXPECT_EQ(next.GetFloat("volume"), 0.1f);
    // Four calls make three writes, because the second "volume" repeats the first.
    EXPECT_EQ(files.m_written.size(), 3u);
}

TEST(SettingsStore, ADamagedLineCostsOnlyItsOwnValue)
{
    MemoryFiles files;
    // Each bad line fails in its own way: no value, letters after a number, not a number, and too
    // large for a float. The last line has no line break and must still count.
    files.m_contents["settings.txt"] = "\xFF\xFE junk\nempty=\ntail=1x\nnan=nan\nhuge=1e300\ngood=7";
    const SettingsStore store(files);

    for (const char* key : {"empty", "tail", "nan", "huge"})
        EXPECT_EQ(store.GetInt(key, -1), -1) << key;
    EXPECT_EQ(store.GetInt("good"), 7);
}

TEST(SettingsStore, KeepsAValueThatAFullDiskRefusedAndWritesItLater)
{
    int errors = 0;
    const Log::ScopedSink sink([&](const Log::Entry&) { ++errors; });
    MemoryFiles files;
    SettingsStore store(files);

    files.m_full = true;
    store.SetInt("key", 1);
    EXPECT_EQ(store.GetInt("key"), 1);
    EXPECT_EQ(errors, 1);

    files.m_full = false;
    // The value equals the one in memory, but it never reached the disk, so the rule of skipping
    // unchanged values must not apply.
    store.SetInt("key", 1);
    EXPECT_EQ(SettingsStore(files).GetInt("key"), 1);
}

}  // namespace
}  // namespace Quillo
