/*
 * Builds an AnimationController from the lines of a script and keeps what it has parsed for the
 * life of the process. A request by name goes through LoadOnce, which on a miss opens the script
 * and calls Parse, and a ControllerReader then takes the script line by line. Names become indices
 * as soon as they are read, so a line can refer only to what earlier lines or the extended
 * controller have defined. A mistake throws out of the reader before anything is stored, so the
 * cache holds no half-read controller.
 */
#include "engine/animation/controller.h"

#include "engine/animation/script.h"

#include <fmt/format.h>

#include <map>

namespace Quillo {

namespace {

using Controller = AnimationController;

// The key includes the skeleton's address because clips are parsed against a skeleton. Map nodes
// do not move and the vectors are not changed afterwards, so controllers may keep pointers to the
// clips.
const std::vector<Clip>& LoadClips(const std::string& name, const Skeleton& skeleton)
{
    static std::map<std::pair<std::string, const Skeleton*>, std::vector<Clip>> files;
    const std::pair key(name, &skeleton);
    if (!files.contains(key))
        files.emplace(key, Clip::Parse(AnimationScript::Load(name, "clips"), skeleton));
    return files.at(key);
}

// Holds the script by reference, so the script must outlive it. ReadAll() moves the result out, so
// one reader serves for one script.
class ControllerReader {
public:
    explicit ControllerReader(AnimationScript& script) : m_script(script) {}

    Controller ReadAll()
    {
        // The result is not needed: in an empty script both Accept() calls below fail, and the
        // script is rejected.
        m_script.NextLine();
        // Extending copies the cached controller, skeleton pointer and all, so the lines that
        // follow change the copy and leave the base as it was.
        if (m_script.Accept("extends"))
            m_controller = Controller::Load(m_script.Word("a controller"));
        else if (m_script.Accept("skeleton"))
            m_controller = {.skeleton = &LoadSkeleton(m_script.Word("a skeleton")), .layers = {{.name = "Base"}}};
        else
            m_script.Reject("\"skeleton\" or \"extends\"");

        while (m_script.NextLine())
            ReadLine();
        // A LayerPlayer enters the start state, by default state 0, as soon as it is made, so a
        // layer without states would be indexed out of range. The check waits for the end because
        // states come on lines after their layer.
        if (std::ranges::any_of(m_controller.layers, [](const auto& layer) { return layer.states.empty(); }))
            m_script.Reject("a state in every layer");
        // The move is spelled out because a member, unlike a local variable, would be copied on
        // return.
        return std::move(m_controller);
    }

private:
    // A line that starts with no keyword is taken for a transition, so a misspelt keyword is
    // reported as an unknown state. Words left over on a line are rejected by the next NextLine().
    void ReadLine()
    {
        if (m_script.Accept("clips"))
            ReadClipFiles();
        else if (m_script.Accept("trigger"))
            ReadParameters(true);
        else if (m_script.Accept("bool") || m_script.Accept("float"))
            ReadParameters(false);
        else if (m_script.Accept("layer"))
            ReadLayer();
        else if (m_script.Accept("state"))
            ReadState();
        else if (m_script.Accept("start"))
            Layer().startState = ReadName(Layer().states, "a state");
        else
            ReadTransition();
    }

    void ReadClipFiles()
    {
        // Clips are appended without a check for equal names; ReadMotion() takes the first match.
        while (m_script.HasWord())
            for (const Clip& clip : LoadClips(m_script.Word("a file"), *m_controller.skeleton))
                m_controller.clips.push_back(&clip);
    }

    void ReadParameters(bool isTrigger)
    {
        // Braces evaluate from left to right, so the name is read before its value. "speed = 2
        // turn" gives speed 2 and turn 0; the "=" must stand as a word of its own.
        while (m_script.HasWord())
            Define(m_controller.parameters, {m_script.Word("a parameter"), isTrigger,
                                             m_script.Accept("=") ? m_script.Number("its first value") : 0});
    }

    void ReadLayer()
    {
        const std::string name = m_script.Word("the layer's name");
        m_layer = IndexOfName(m_controller.layers, name);
        // A known layer is taken up again as it stands, so that lines can add to it. Define()
        // would replace it and lose its states.
        if (m_layer < 0)
            m_layer = Define(m_controller.layers, {.name = name});
        if (m_script.Accept("mask"))
            Layer().maskBone = ReadName(m_controller.skeleton->bones, "a bone");
        if (m_script.Accept("weight"))
            Layer().weight = m_script.Number("a weight");
    }

    // "state move speed pace blend 0 idle 2 walk 5 run x 1.5" gives three motions, the last at 1.5
    // times its speed. A state with neither a blend nor a clip keeps no motions.
    void ReadState()
    {
        Controller::State state{.name = m_script.Word("the state's name")};
        if (m_script.Accept("speed"))
            state.speedParameter = ReadName(m_controller.parameters, "a parameter");
        if (m_script.Accept("blend")) {
            state.blendParameter = ReadName(m_controller.parameters, "a parameter");
            while (m_script.HasWord()) {
                const float threshold = m_script.Number("a threshold");
                // ChooseMotions() walks the thresholds in order and measures the value between two
                // neighbours, so equal ones would leave no span to divide by.
                if (!state.motions.empty() && threshold <= state.motions.back().threshold)
                    m_script.Reject("rising thresholds");
                state.motions.push_back(ReadMotion(threshold));
            }
        } else if (m_script.HasWord()) {
            // The threshold is not used here, since ChooseMotions() returns early for a single
            // motion.
            state.motions.push_back(ReadMotion(0));
        }
        Define(Layer().states, state);
    }

    Controller::Motion ReadMotion(float threshold)
    {
        const std::string name = m_script.Word("a clip");
        const auto clip = std::ranges::find(m_controller.clips, name, &Clip::name);
        if (clip == m_controller.clips.end())
            m_script.Reject(fmt::format("a clip, not \"{}\"", name));
        return {*clip, threshold, m_script.Accept("x") ? m_script.Number("a speed") : 1};
    }

    // Reads lines such as "idle walk -> jump if grounded and speed > 2 after 1 fade 0.2", which
    // gives one transition for each source.
    void ReadTransition()
    {
        std::vector<int> sources;
        // A line without an arrow cannot loop forever: once the words run out, ReadName() rejects
        // it.
        while (!m_script.Accept("->"))
            sources.push_back(m_script.Accept("any") ? Controller::kAnyState : ReadName(Layer().states, "a state"));

        Controller::Transition transition{.to = ReadName(Layer().states, "a state")};
        while (m_script.Accept("if") || m_script.Accept("and"))
            transition.conditions.push_back(ReadCondition());
        if (m_script.Accept("after"))
            transition.after = m_script.Number("a number of plays");
        if (m_script.Accept("fade"))
            transition.fade = m_script.Number("seconds");

        // What is written later holds, so that a controller can overrule the one it extends.
        for (const int source : sources) {
            transition.from = source;
            // LayerPlayer takes the first transition that applies, so inserting at the front lets
            // later lines win: lines A, B, C are tried as C, B, A.
            Layer().transitions.insert(Layer().transitions.begin(), transition);
        }
    }

    Controller::Condition ReadCondition()
    {
        // With no comparison the default threshold of 0.5 stands, so a flag kept as 0 or 1 falls
        // clearly on one side of it.
        Controller::Condition condition{.above = !m_script.Accept("not")};
        condition.parameter = ReadName(m_controller.parameters, "a parameter");
        if (const bool above = m_script.Accept(">"); above || m_script.Accept("<"))
            condition = {condition.parameter, above, m_script.Number("a threshold")};
        return condition;
    }

    // Indices from here stay valid because items are only added or replaced in place, never
    // removed or reordered.
    template <class Items>
    int ReadName(const Items& items, std::string_view what)
    {
        const std::string name = m_script.Word(what);
        const int index = IndexOfName(items, name);
        if (index < 0)
            m_script.Reject(fmt::format("{}, not \"{}\"", what, name));
        return index;
    }

    /// Adds the item, or replaces the one of its name.
    template <class Item>
    static int Define(std::vector<Item>& items, const Item& item)
    {
        // Replacing in place keeps the index, so start states, transitions and conditions that
        // already refer to it now mean the new item.
        if (const int index = IndexOfName(items, item.name); index >= 0) {
            items[index] = item;
            return index;
        }
        items.push_back(item);
        return int(items.size()) - 1;
    }

    Controller::Layer& Layer() { return m_controller.layers[m_layer]; }

    AnimationScript& m_script;
    Controller m_controller;
    // Layer 0 exists from the first line on, either "Base" or the first layer of the extended
    // controller, so states may come before any "layer" line.
    int m_layer = 0;
};

/// The file of that name, parsed once.
template <class Asset>
const Asset& LoadOnce(std::string_view name, std::string_view extension)
{
    // Each Asset type gets its own map, so a controller and a skeleton may share a name. Parsing a
    // controller can come back here for the one it extends; that works because the insertion
    // follows the parse and map references survive later insertions.
    static std::map<std::string, Asset, std::less<>> assets;
    auto found = assets.find(name);
    if (found == assets.end())
        found = assets.emplace(name, Asset::Parse(AnimationScript::Load(name, extension))).first;
    return found->second;
}

}  // namespace

const Controller& Controller::Load(std::string_view name) { return LoadOnce<Controller>(name, "controller"); }

Controller Controller::Parse(AnimationScript script) { return ControllerReader(script).ReadAll(); }

const Skeleton& LoadSkeleton(std::string_view name) { return LoadOnce<Skeleton>(name, "skeleton"); }

}  // namespace Quillo
