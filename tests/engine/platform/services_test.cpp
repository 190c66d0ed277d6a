/*
 * Runs the platform's services on in-memory files and a clock that moves only when told. A
 * relaunch replaces the platform but keeps files and clock, so whatever is still known afterwards
 * was stored. Videos report through events that arrive on Advance and are gathered as words in one
 * string. Log entries are counted, which lets a test demand exactly one warning.
 */
#include "engine/base/check.h"
#include "engine/base/log.h"
#include "engine/platform/desktop/journal_analytics.h"
#include "engine/platform/twins/twin_platform.h"

#include <gtest/gtest.h>

namespace Quillo {
namespace {

constexpr double kHour = 3600;

class Services : public testing::Test, public Tracked {
protected:
    MemoryFiles m_files;
    TwinClock m_clock;
    // Declared after the files and the clock it refers to, so that it is destroyed before them.
    std::unique_ptr<TwinPlatform> m_twins{new TwinPlatform{m_files, m_clock}};
    std::string m_reports;
    int m_warnings = 0;
    Log::ScopedSink m_sink{[this](const Log::Entry&) { ++m_warnings; }};

    void Relaunch()
    {
        // The old platform must be gone before the next is built; resetting straight to the new
        // one would have both alive for a moment.
        m_twins.reset();
        m_twins.reset(new TwinPlatform{m_files, m_clock});
    }

    // Subscribes to the events, initialises and asks for a video, which is not ready if the supply
    // is None. The reports must be empty on entry and are empty again on return.
    RewardedVideo& LoadedVideo(StandInVideo::Supply supply)
    {
        TwinVideo& video = m_twins->video;
        video.m_supply = supply;
        video.onInitialized.Add(this, [this] { m_reports += "initialised "; });
        video.onDisplayed.Add(this, [this] { m_reports += "displayed "; });
        video.onDisplayFailed.Add(this, [this] { m_reports += "failed "; });
        video.onHidden.Add(this, [this] { m_reports += "hidden "; });
        video.Initialize("key", true);
        // Nothing is reported from inside Initialize; the event waits for the next Advance, even
        // one of no length.
        EXPECT_EQ(m_reports, "");
        video.Advance(0);
        EXPECT_EQ(std::exchange(m_reports, ""), "initialised ");
        video.Load("unit");
        return video;
    }

    // Makes a request and tells whether it opened the prompt. A refused request is not without
    // effect, as it may count towards the rules.
    bool RatingOpens()
    {
        m_twins->rating.Request();
        return m_twins->rating.IsOpen();
    }
};

TEST_F(Services, ThePlatformIsCurrentOnlyWhileItLives)
{
    EXPECT_EQ(&Platform::Current().files, &m_files);
    m_twins.reset();
    EXPECT_THROW(Platform::Current(), CheckFailure);
}

TEST_F(Services, AVideoReportsAfterThreeSecondsAndIsUsedUp)
{
    RewardedVideo& video = LoadedVideo(StandInVideo::Supply::Ready);
    video.Show("unit", "offer");
    // Both "displayed" and "hidden" come when the three seconds are over, so 2.5 seconds in there
    // is still no report.
    video.Advance(2.5f);
    EXPECT_EQ(m_reports, "");
    EXPECT_EQ(video.SecondsLeft(), 0.5f);

    video.Advance(0.5f);
    // Time that runs on after the end must not report again.
    video.Advance(10);
    EXPECT_EQ(m_reports, "displayed hidden ");
    EXPECT_FALSE(video.IsReady("unit"));
    video.Load("unit");
    EXPECT_TRUE(video.IsReady("unit"));
}

TEST_F(Services, AVideoThatCannotPlayReportsOneFailureAndHoldsNoFrame)
{
    for (const auto supply : {StandInVideo::Supply::Fail, StandInVideo::Supply::None}) {
        Relaunch();
        RewardedVideo& video = LoadedVideo(supply);
        // A video that will fail still claims to be ready; the failure shows only once it is
        // played.
        EXPECT_EQ(video.IsReady("unit"), supply == StandInVideo::Supply::Fail);
        video.Show("unit", "offer");
        // No time is left to wait for, but the failure itself is held back until the next Advance,
        // and the one after adds nothing.
        EXPECT_EQ(video.SecondsLeft(), 0);
        EXPECT_EQ(m_reports, "");

        video.Advance(5);
        video.Advance(5);
        EXPECT_EQ(std::exchange(m_reports, ""), "failed ");
    }
}

TEST_F(Services, TheRatingPromptWaitsForEachOfItsRules)
{
    const RatingPrompt::Rules rules{
        .minCustomEvents = 2, .postponeCooldownHours = 24, .delayAfterInstallHours = 2, .delayAfterLaunchHours = 0.5f};
    m_twins->rating.Initialize(rules);
    // Three hours satisfy both delays, so the count of events is what refuses.
    m_clock.Advance(3 * kHour);
    EXPECT_FALSE(RatingOpens()) << "one event is too few";

    Relaunch();
    m_twins->rating.Initialize(rules);
    // The count carries over from the first launch, while the delay after launch starts anew.
    EXPECT_FALSE(RatingOpens()) << "too soon after the launch";
    // Exactly half an hour is enough: the limits are inclusive, as with 23 + 1 hours below.
    m_clock.Advance(kHour / 2);
    EXPECT_TRUE(RatingOpens());

    m_twins->rating.Close(RatingPrompt::Answer::Later);
    m_clock.Advance(23 * kHour);
    EXPECT_FALSE(RatingOpens()) << "postponed";
    m_clock.Advance(kHour);
    EXPECT_TRUE(RatingOpens());

    // With the files emptied, the next launch is a new installation.
    m_files.m_contents.clear();
    Relaunch();
    m_twins->rating.Initialize({.delayAfterInstallHours = 2});
    m_clock.Advance(kHour);
    EXPECT_FALSE(RatingOpens()) << "too soon after the installation";
}

TEST_F(Services, RatingOrRefusingSettlesThePromptForGood)
{
    for (const auto answer : {RatingPrompt::Answer::Rate, RatingPrompt::Answer::Never}) {
        m_files.m_contents.clear();
        Relaunch();
        m_twins->rating.Initialize({.storeAddress = "https://example.org/rate"});
        ASSERT_TRUE(RatingOpens());
        m_twins->rating.Close(answer);
        EXPECT_EQ(m_twins->device.m_openedAddresses.size(), answer == RatingPrompt::Answer::Rate ? 1u : 0u);

        Relaunch();
        // On fresh files default rules open the prompt at once, as above, so a refusal here comes
        // from the stored answer.
        m_twins->rating.Initialize({});
        EXPECT_FALSE(RatingOpens());
    }
}

TEST_F(Services, RemindersOutlastTheLaunchUntilCancelledOrDue)
{
    const int64_t now = m_clock.UtcSeconds();
    m_twins->notifications.RegisterChannel({.id = "main", .name = "Quillo"});
    const int due = m_twins->notifications.Schedule({.title = "soon", .fireTime = now + 10});
    const int kept = m_twins->notifications.Schedule({.title = "💸 later", .fireTime = now + 100});
    const int cancelled = m_twins->notifications.Schedule({.title = "never", .fireTime = now + 100});
    m_twins->notifications.Cancel(cancelled);
    // Brings the clock exactly to the first reminder's time, which is enough for it to be gone
    // after the relaunch.
    m_clock.Advance(10);
    Relaunch();

    TwinNotifications& notifications = m_twins->notifications;
    // Cancelling a reminder that has already fired must leave the others alone.
    notifications.Cancel(due);
    ASSERT_EQ(notifications.Pending().size(), 1u);
    EXPECT_EQ(notifications.Pending().at(kept).title, "💸 later");
    EXPECT_EQ(notifications.FindChannel("main").value().name, "Quillo");
    // The cancelled id was the highest and is no longer pending, so the last id given out has to
    // be stored by itself.
    EXPECT_GT(notifications.Schedule({}), cancelled) << "an id that the game still holds must not be given out again";
}

TEST_F(Services, ADamagedScheduleIsDroppedWithAWarning)
{
    for (const char* bytes : {"", "[1", "[]", R"({"lastId":1,"channels":7})"}) {
        m_files.m_contents["notifications.json"] = bytes;
        Relaunch();
        EXPECT_TRUE(m_twins->notifications.Pending().empty());
        // Taking the count also resets it, so each kind of damage must give one warning of its
        // own.
        EXPECT_EQ(std::exchange(m_warnings, 0), 1) << bytes;
    }
}

TEST_F(Services, OnlyWebPagesAreOpened)
{
    // Only the last one passes. "httpx" begins like a web address, so the scheme has to be
    // compared whole.
    for (const char* address : {"file:///etc/passwd", "-x", "", "https://a b", "httpx://a", "https://example.org/?a=1"})
        m_twins->device.OpenAddress(address);
    EXPECT_EQ(m_twins->device.m_openedAddresses, std::vector<std::string>{"https://example.org/?a=1"});
}

TEST_F(Services, HapticsIgnoreNoneStrayNumbersAndEverythingWhileOff)
{
    for (const int number : {-1, 4, 9, 10})
        m_twins->haptics.Play(HapticType(number));
    m_twins->haptics.SetEnabled(false);
    m_twins->haptics.Play(HapticType::Success);
    // Of the four numbers one is felt, and Success is not, since it was played while haptics were
    // off.
    EXPECT_EQ(m_twins->haptics.m_felt, std::vector{HapticType::LightImpact});
}

TEST_F(Services, AJournalHoldsOneObjectALineAndStaysBoundedOverLaunches)
{
    // The values need care in JSON: a quote and a line break to escape, the largest 64-bit number,
    // which a double cannot hold, and a missing value.
    const AnalyticsEvent event{"tap", {{"z", "a\"\n"}, {"n", ~uint64_t(0)}, {"none", {}}}};
    const std::string line =
        R"({"time":1750075200,"name":"tap","parameters":{"z":"a\"\n","n":18446744073709551615,"none":null}})"
        "\n";
    for (int launch = 0; launch < 8; ++launch) {
        JournalAnalytics journal(m_files, m_clock, "log");
        // Sent before Initialize, so it must leave no trace.
        journal.Send({"before the start"});
        journal.Initialize();
        for (int i = 0; i < 1000; ++i)
            journal.Send(event);
    }

    // Eight launches send 8,000 lines of 97 bytes, 776,000 bytes in all, yet two files remain,
    // each within the limit.
    ASSERT_EQ(m_files.m_contents.size(), 2u);
    for (const auto& [name, bytes] : m_files.m_contents) {
        EXPECT_LE(bytes.size(), JournalAnalytics::kSizeLimit) << name;
        EXPECT_EQ(bytes.substr(0, line.size()), line) << name;
        // A whole number of equal lines shows that none was cut and that no early event slipped in
        // between.
        EXPECT_EQ(bytes.size() % line.size(), 0u) << name;
    }
}

}  // namespace
}  // namespace Quillo
