/*
 * Commands for the life of the game on the phone: its options, the passing of time, ending and
 * relaunching, the network and a status report. Relaunch ends the run and starts another, while
 * Quit and Kill end it and also tell the driver to finish.
 */
#include "driver/core/driver.h"
#include "engine/audio/audio_system.h"

namespace Quillo::Drive {
namespace {

Json SetOptions(Driver& driver, Arguments& arguments)
{
    driver.GetPhone().m_options.Read(arguments, driver.ScriptFolder());
    return {};
}

Json Wait(Driver& driver, Arguments& arguments)
{
    driver.GetPhone().Wait(arguments.Seconds());
    return {};
}

Json Away(Driver& driver, Arguments& arguments)
{
    driver.GetPhone().Away(arguments.Seconds());
    return {};
}

Json Relaunch(Driver& driver, Arguments& arguments)
{
    Phone& phone = driver.GetPhone();
    // Seconds come before `killed`: `relaunch 60 killed` reads 60 first, while `relaunch killed`
    // leaves the word in place and counts as 0. The check for emptiness comes first so that Peek
    // has a word to look at.
    const double seconds = arguments.IsEmpty() || arguments.Peek() == "killed" ? 0 : arguments.Seconds();
    if (arguments.Take("killed"))
        phone.Kill();
    else
        phone.Quit();
    // Advances the clock between the end and the launch, so that the time passes while the game is
    // not running.
    phone.GetClock().Advance(seconds);
    phone.Launch();
    return {};
}

Json Quit(Driver& driver, Arguments&)
{
    driver.GetPhone().Quit();
    driver.Finish();
    return {};
}

Json Kill(Driver& driver, Arguments&)
{
    driver.GetPhone().Kill();
    driver.Finish();
    return {};
}

Json SetNetwork(Driver& driver, Arguments& arguments)
{
    const std::string state = arguments.Word();
    // Without this check a mistyped state would count as off in the comparison below.
    if (state != "on" && state != "off")
        throw CommandError("the network is on or off, not \"{}\"", state);
    driver.GetPhone().Twins().device.m_networkReachable = state == "on";
    return {};
}

Json Status(Driver& driver, Arguments&)
{
    const TwinPlatform& twins = driver.GetPhone().Twins();
    Json status = {{"running", driver.GetPhone().IsRunning()},
                   {"utc", twins.clock.UtcSeconds()},
                   {"video", twins.video.SecondsLeft() > 0}};
    // The mixer is asked only while the game runs, so a script that reads "volumes" from a stopped
    // phone finds no such member.
    if (driver.GetPhone().IsRunning()) {
        // What a source of each group is multiplied by: the settings' volumes as they are heard.
        const AudioMixer& mixer = Audio().Mixer();
        status["volumes"] = {{"Music", mixer.Gain(AudioGroup::Music)},
                             {"Sfx", mixer.Gain(AudioGroup::Sfx)},
                             {"UI", mixer.Gain(AudioGroup::UI)}};
    }
    return status;
}

const Command kOptions("options OPTION...", SetOptions);
const Command kWait("wait SECONDS", Wait);
const Command kAway("away SECONDS", Away);
const Command kRelaunch("relaunch [SECONDS] [killed]", Relaunch);
const Command kQuit("quit", Quit);
const Command kKill("kill", Kill);
const Command kNetwork("network on|off", SetNetwork);
const Command kStatus("status", Status);

}  // namespace
}  // namespace Quillo::Drive
