/*
 * Plays small scenes through the text commands of Driver and checks its answers, its clock and how
 * a script passes or fails. The scenes and two extra commands register themselves as constants at
 * namespace scope, so they are ready before a test runs. The Diarist writes what reaches the game
 * into a file on disk, and tests compare it with the exact text expected, which shows lifecycle
 * calls and input in their order even after the driver is gone. Play runs a whole script and
 * collects its answers, while Do runs one command and throws CommandError if it fails.
 */
#include "content/dev/dev_scene.h"
#include "content/kit/ui.h"
#include "driver/core/driver.h"
#include "engine/platform/screen.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace Quillo::Drive {
namespace {

/// Notes what happens to it in the file "diary", through whatever platform is current.
class Diarist : public Component {
    void OnStart() override { Note(fmt::format("start@{}", Platform::Current().clock.UtcSeconds())); }
    // Real time is rounded to whole seconds, so the fraction played before a pause does not show
    // in the diary.
    void OnPause(bool paused) override { Note(paused ? "pause" : fmt::format("resume@{:.0f}", Time::Real())); }
    void OnQuit() override { Note("quit"); }
    void OnDestroy() override { Note("destroy"); }

    void OnUpdate() override
    {
        // Only a finger that lands or is cancelled is noted; one that moves or lifts leaves no
        // trace in the diary.
        for (const Touch& touch : Input::Touches()) {
            if (touch.phase == TouchPhase::Began)
                Note(fmt::format("down:{},{}", touch.position.x, touch.position.y));
            else if (touch.phase == TouchPhase::Canceled)
                Note("cancel");
        }
        // Lets a script end the game from inside, with the back command, rather than through the
        // driver's own quit.
        if (Input::WasPressed(Key::Back))
            Platform::Current().lifeCycle.Quit();
    }

    // The space after each note is why the expected diaries end in one. Appending keeps the notes
    // of earlier launches, so one diary can span several relaunches.
    static void Note(const std::string& text) { EXPECT_TRUE(Platform::Current().files.Append("diary", text + ' ')); }
};

const Content::DevScene kDiary("diary", [](Object& root) { root.Add<Diarist>(); });

// The parsed JSON becomes the command's answer, which later commands reach as "last". This lets a
// test check expectations against values of its own choosing.
const Command kEcho("echo JSON", [](Driver&, Arguments& arguments) { return Json::parse(arguments.Rest()); });
const Command kLogError("log-error TEXT", [](Driver&, Arguments& arguments) {
    Log::Error("{}", arguments.Phrase());
    return Json();
});

/// Boards that clash in each way, beside boards that do not.
const Content::DevScene kCrowd("crowd", [](Object& root) {
    using namespace Content::Ui;
    Object& canvas = AddCanvas(root, "Canvas");
    const auto board = [&](Object& parent, std::string name, Vec2 corner, Vec2 size, Board::Layer layer) -> Object& {
        Object& node = AddNode(parent, std::move(name), Pinned(Anchor::kBottomLeft, corner, size));
        MarkBoard(node, layer);
        return node;
    };
    // Under spans x 100 to 500 and y 100 to 400, and Over begins at 450, 350, so they share a
    // square of 50 by 50. Inner lies wholly on Under as its child, which is no clash.
    Object& under = board(canvas, "Under", {100, 100}, {400, 300}, Board::Layer::Screen);
    board(under, "Inner", {20, 20}, {100, 100}, Board::Layer::Screen);
    board(canvas, "Over", {450, 350}, {200, 200}, Board::Layer::Screen);
    // Boards that meet only where a popup hides them do not clash.
    board(canvas, "Behind", {700, 600}, {100, 100}, Board::Layer::Screen);
    board(canvas, "AlsoBehind", {750, 650}, {100, 100}, Board::Layer::Screen);
    // Covers x 520 to 1060 and y 300 to 900. That hides the meeting of Behind and AlsoBehind at
    // 750 to 800 by 650 to 700, but not that of Under and Over, which ends at x 500.
    board(canvas, "Sheet", {520, 300}, {540, 600}, Board::Layer::Popup);
    // The board is 100 high with its centre at 50. "In" takes heights 20 to 80 and fits; "Out"
    // sits 120 higher, at 140 to 200, wholly outside.
    Object& spilt = board(canvas, "Spilt", {100, 1500}, {300, 100}, Board::Layer::Screen);
    AddText(spilt, "In", kCaption, Pinned(Anchor::kCenter, {}, {200, 60}));
    AddText(spilt, "Out", kCaption, Pinned(Anchor::kCenter, {0, 120}, {200, 60}));
    AddText(board(canvas, "Shrunk", {600, 1500}, {300, 100}, Board::Layer::Screen), "MUCH TOO LONG FOR THIS", kCaption);
});

class DriverTest : public testing::Test {
protected:
    // Must stay above m_options, whose initializer takes the path from it, since members are built
    // in the order of their declaration.
    TemporaryFolder m_folder;
    Options m_options{.dataFolder = m_folder.Path(), .utc = 1000, .scene = "diary"};
    std::string m_answers;

    bool Play(const std::string& text)
    {
        std::istringstream script(text);
        std::ostringstream answers;
        // The driver is a temporary, so each Play begins with a new one that takes m_options as
        // they are at that moment. The folder is shared, and files from an earlier Play in the
        // same test remain.
        const bool passed = Driver(m_options).Play(script, answers);
        m_answers = answers.str();
        return passed;
    }

    std::string Diary() const { return DiskFiles(m_folder.Path()).Read("diary").bytes; }
};

TEST_F(DriverTest, AnswersEachCommandWithOneLineAndGoesOnAfterAFailure)
{
    // Blank lines and comments get no answer, a failed command does not stop the script, and the
    // wait after quit is not answered: five lines in all.
    EXPECT_FALSE(Play("# a comment\n\nwait 1  # another\nwait soon\ndance\nback now\nquit\nwait 1\n"));
    EXPECT_EQ(m_answers, R"({"ok":true}
{"ok":false,"error":"\"soon\" is not a number"}
{"ok":false,"error":"there is no command \"dance\""}
{"ok":false,"error":"\"now\" is one argument too many"}
{"ok":true}
)");
}

TEST_F(DriverTest, TheEndOfTheInputQuitsAndAKillLeavesNoTrace)
{
    EXPECT_TRUE(Play("wait 2.5\nrelaunch 100\nrelaunch 10 killed\n"));
    // 1000 + 2.5 + 100 gives 1102.5, noted as 1102, and ten seconds more give 1112. The killed
    // launch has no "quit destroy" between the two starts, while the last one is quit by the end
    // of the input.
    EXPECT_EQ(Diary(), "start@1000 quit destroy start@1102 start@1112 quit destroy ");
}

TEST_F(DriverTest, GoingAwayTakesTheFingersOffAndLetsRealTimePass)
{
    EXPECT_TRUE(Play("touch down 1 10 20\naway 600\nexpect status /utc 1600\nkill\n"));
    // The finger still down is cancelled at the first update after the resume, so "cancel" comes
    // last. The clock went from 1000 to 1600 and real time from 0 to 600.
    EXPECT_EQ(Diary(), "start@1000 down:10,20 pause resume@600 cancel ");
}

TEST_F(DriverTest, AGameThatEndsItselfTakesNoMoreInput)
{
    // The "fails" command passes when the command after it fails with the given words in its
    // message, so the wait must be refused because the game has ended.
    EXPECT_TRUE(Play("back\nexpect status /running false\nfails ended wait 1\n")) << m_answers;
    EXPECT_EQ(Diary(), "start@1000 quit destroy ");
}

TEST_F(DriverTest, AVideoHoldsTheFramesAndSwallowsThePresses)
{
    Driver driver(m_options);
    RewardedVideo& video = driver.GetPhone().Twins().video;
    video.Initialize("", true);
    driver.Do("wait 0.1");
    video.Load("unit");
    video.Show("unit", "offer");
    const uint64_t frame = Time::Frame();

    // The commands succeed and the clock runs, but no frame is played and neither touch nor back
    // reaches the scene. Back would otherwise have made the Diarist quit.
    for (const char* command : {"touch down 1 5 5", "touch up 1 5 5", "back", "wait 2.9"})
        driver.Do(command);
    EXPECT_EQ(Time::Frame(), frame);
    // After the 2.9 s waited above, the video must be over within another 0.1 s.
    driver.Do("until 0.1 status /video false");
    driver.Do("wait 1");
    EXPECT_GT(Time::Frame(), frame);
    EXPECT_EQ(Diary(), "start@1000 ");
}

TEST_F(DriverTest, AStrictScriptFailsOnAnErrorUnlessItWasAnnounced)
{
    EXPECT_TRUE(Play("log-error disk full\n"));
    m_options.strict = true;
    // The same script passed a moment ago without strict.
    EXPECT_FALSE(Play("log-error disk full\n"));
    EXPECT_TRUE(Play("expect-error disk\nlog-error disk full\nexpect events /log/0/level \"error\"\n")) << m_answers;
    // An announcement covers only errors that match its words, so "no sound" still fails the
    // script. An announced error that never comes fails it as well.
    EXPECT_FALSE(Play("expect-error disk\nlog-error disk full\nlog-error no sound\n"));
    EXPECT_FALSE(Play("expect-error disk\n"));
}

TEST_F(DriverTest, AFragmentIsFoundBesideItsIncluderAndStopsAtItsFirstFailure)
{
    std::ofstream(m_folder.Path() / "outer.part") << "wait 1\ninclude inner.part\naway 1\n";
    std::ofstream(m_folder.Path() / "inner.part") << "expect status /utc 7\n";
    std::ofstream(m_folder.Path() / "circle.part") << "include circle.part\n";

    // Only the outer fragment is given with its folder; inner.part is looked for beside it. After
    // "wait 1" the clock shows 1001, the expectation of 7 fails, and "away 1" is not reached,
    // which is why the diary has no pause.
    EXPECT_FALSE(Play(fmt::format("include {}/outer.part\n", m_folder.Path().string())));
    EXPECT_TRUE(m_answers.ends_with("outer.part:2: inner.part:1: expected /utc == 7, but it is 1001\"}\n"))
        << m_answers;
    EXPECT_EQ(Diary(), "start@1000 quit destroy ");
    // A fragment that includes itself must fail rather than recurse without end.
    EXPECT_FALSE(Play(fmt::format("include {}/circle.part\n", m_folder.Path().string())));
}

TEST_F(DriverTest, OptionsReachTheLaunch)
{
    Driver driver(m_options);
    driver.Do("options --language French --videos none --size 540x960 --utc 5");
    const TwinPlatform& twins = driver.GetPhone().Twins();

    EXPECT_EQ(twins.device.PreferredLanguage().decimalSeparator, ',');
    EXPECT_EQ(twins.video.m_supply, StandInVideo::Supply::None);
    EXPECT_EQ(Screen::Size(), Vec2(1080, 1920));
    // There is no start@1000 before it: the game had not been launched when the options came, so
    // they could still change its start.
    EXPECT_EQ(Diary(), "start@5 ");
    for (const char* bad : {"--size 540", "--videos maybe", "--set a", "--seed", "--save absent.json", "--colour"})
        EXPECT_THROW(driver.Do(fmt::format("options {}", bad)), CommandError) << bad;
}

TEST_F(DriverTest, ARecordBecomesTheSaveFileOfOneLaunchOnly)
{
    // The wrapping adds 9 characters before the 289 and 2 after them, which makes a record of 300.
    const std::string record = fmt::format(R"({{"name":"{}"}})", std::string(289, 'x'));
    // The explicit length of 22 is needed because the bytes begin with a zero, where a plain C
    // string would end.
    const std::string header("\0\1\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0\0\0\0\0\6\1\0\0\0", 22);
    Driver driver(m_options);
    driver.Do("options --save " + record);
    EXPECT_EQ(driver.GetPhone().Twins().files.Read("product.sav").bytes, header + "\xAC\x02" + record + "\x0B");

    // With the file gone, a relaunch that wrote the record again would bring it back.
    EXPECT_TRUE(driver.GetPhone().Twins().files.Remove("product.sav"));
    driver.Do("relaunch");
    EXPECT_FALSE(driver.GetPhone().Twins().files.Exists("product.sav"));
}

TEST_F(DriverTest, ExpectationsHoldAndFailAsTheySay)
{
    Driver driver(m_options);
    // The # inside the quotes must survive, although outside quotes it begins a comment.
    driver.Do(R"(echo {"n":3,"text":"a # b","list":[{"name":"Go on","at":{"x":1,"y":2}},{"name":7}],"empty":[],)"
              R"("won":"+3 Go on","price":"$5"})");
    driver.Do("remember n last /n");
    driver.Do("remember name last /list/0/name");

    // Numbers compare by value, so 3 equals 3.0, and 1+$n+-1 is 1 + 3 - 1 = 3. "contains" accepts
    // an object that has at least the given fields, and name="Go on" in a path picks the list
    // element with that field. "$5" stays as written, while "+$n $name" becomes "+3 Go on".
    for (const char* holds : {"/n 3",
                              "/n 3.0",
                              "/n != 4",
                              "/n >= 3",
                              "/n <= $n",
                              "/n < 3.5",
                              "/n > -1",
                              R"(/text "a # b")",
                              R"(/text contains "# b")",
                              "/list size 2",
                              R"(/list contains {"at": {"y": 2}})",
                              R"(/list/0/at {"y":2,"x":1})",
                              R"(/list/name="Go on"/at/x 1)",
                              "/list/name=7/name 7",
                              "/empty lacks 1",
                              "/list/2 absent",
                              "/n 1+$n+-1",
                              "/n $n+0.0",
                              "/list/0/name $name",
                              R"(/won "+$n $name")",
                              R"(/price "$5")"})
        EXPECT_NO_THROW(driver.Do(fmt::format("expect last {}", holds))) << holds;

    // A value of the wrong kind or a missing one fails even a negative check: "/nothing != 1" does
    // not hold. Plain equality needs the whole object, unlike "contains". "$n1" is read as one
    // name that was not remembered, not as $n followed by 1.
    for (const char* fails : {"/n 4",
                              "/n",
                              "/n > 3",
                              "/n < $n",
                              "/n >= 4",
                              "/n <= 2",
                              "/n $m",
                              R"(/n "3")",
                              "/text > 1",
                              "/n lacks 1",
                              "/n size 1",
                              "/nothing lacks 1",
                              "/nothing != 1",
                              "/n absent",
                              R"(/list/0/at {"x":1})",
                              R"(/list lacks {"name":7})",
                              R"(/list contains {"name":8})",
                              "/n $n+1",
                              "/n $n+",
                              R"(/won "+$m Go on")",
                              R"(/won "+$n1 Go on")",
                              "/n 1+\"2\""})
        EXPECT_THROW(driver.Do(fmt::format("expect last {}", fails)), CommandError) << fails;
}

TEST_F(DriverTest, AWalkToARememberedPlaceTakesOnlyAPosition)
{
    // A lone number, a list of two numbers and a list of three strings are each refused, with the
    // remembered name in the message.
    EXPECT_TRUE(Play(R"(echo {"n":3,"flat":[1,2],"words":["a","b","c"]})"
                     "\nremember n last /n\nremember flat last /flat\nremember words last /words\n"
                     "fails \"nothing is remembered as $place\" walk $place\n"
                     "fails \"$n is not a position\" walk $n\nfails \"$flat is not a position\" walk $flat\n"
                     "fails \"$words is not a position\" walk $words\n"))
        << m_answers;
}

TEST_F(DriverTest, UntilStopsAsSoonAsItsExpectationHoldsOrAtItsLimit)
{
    // The first until ends at 1005 rather than 1060. The second cannot hold, uses up its 2 s and
    // leaves the clock at 1007.
    EXPECT_TRUE(Play("until 60 status /utc >= 1005\nexpect status /utc 1005\n"
                     "fails \"after 2 s\" until 2 status /utc 0\nexpect status /utc 1007\n"))
        << m_answers;
    // The wait succeeds, and a "fails" whose command succeeds is itself a failure.
    EXPECT_FALSE(Play("fails anything wait 1\n"));
}

TEST(DriverBoards, TheScreenNamesWhatOverlapsAndWhatSpills)
{
    TemporaryFolder folder;
    Driver driver({.dataFolder = folder.Path(), .scene = "crowd"});
    // Lets a few frames pass before the boards are measured.
    driver.Do("wait 0.1");
    const Json screen = driver.Do("screen");
    EXPECT_EQ(screen["boards"].size(), 8u);
    EXPECT_EQ(screen["player"], Json());
    // Stops here on another count, because the lines below index both entries. Shrunk is not among
    // them although its text is too long for the board.
    ASSERT_EQ(screen["clashes"].size(), 2u) << screen["clashes"].dump();
    EXPECT_EQ(screen["clashes"][0]["overlap"], Json({"Under", "Over"}));
    EXPECT_EQ(screen["clashes"][0]["rects"][0], Json({100, 100, 400, 300}));
    EXPECT_EQ(screen["clashes"][1]["spill"], "Spilt");
    EXPECT_EQ(screen["clashes"][1]["text"], "Out");
    EXPECT_THROW(driver.Do("expect screen /clashes == []"), CommandError);
}

}  // namespace
}  // namespace Quillo::Drive
