/*
 * Builds a scene step by step below a dormant root and then swaps it for the open one. Open() does
 * all of it in one call; after Load(), each SceneChange phase either runs one step or makes the
 * change. Three steps thus take three frames, and the change comes in the fourth.
 */
#include "engine/scene/scenes.h"

#include "engine/base/containers.h"
#include "engine/scene/scene_tree.h"

#include <fmt/format.h>

namespace Quillo {
namespace {

class SceneLoader : public System {
public:
    void Begin(std::string_view name)
    {
        const std::vector<Scenes::Step>* steps = scenes.Find(std::string(name));
        // Checked before anything is touched, so an unknown name leaves a load in progress as it
        // was.
        if (!steps)
            Fail(fmt::format("there is no scene named {}", name));
        if (root)
            root->Destroy();
        root = GetSystem<SceneTree>().MakeDormant(std::string(name), nullptr);
        // A copy, so that registering the name again does not alter a load that has begun.
        m_steps = *steps;
        m_stepsDone = 0;
    }

    bool IsBuilt() const { return m_stepsDone == m_steps.size(); }
    float Progress() const { return m_steps.empty() ? 1 : float(m_stepsDone) / float(m_steps.size()); }
    // The count goes up before the step runs, so a step that fails during a frame is not tried
    // again.
    void BuildStep() { m_steps[m_stepsDone++](*root); }

    void Change()
    {
        auto& tree = GetSystem<SceneTree>();
        // Emptied first: to the hooks that run during the change, this load is already over.
        Object& next = *std::exchange(root, nullptr);
        // Off the list of roots while the old scene goes.
        next.SetParent(&tree.Shelf(), Keep::LocalPose);
        tree.DestroyRoots(SceneTree::Roots::OfTheScene);
        next.SetParent(nullptr, Keep::LocalPose);
        current = next.Name();
        m_steps.clear();
        m_stepsDone = 0;
        // Only now, with the old scene gone and `current` set, may the creation hooks of the new
        // scene run.
        SceneTree::Wake(next);
        Guarded([this] { onLoaded.Raise(); });
    }

    Dictionary<std::string, std::vector<Scenes::Step>> scenes;
    Event<> onLoaded;
    std::string current;
    Handle<Object> root;  ///< Of the scene being loaded.
    bool isHeld = false;

private:
    void Run(Phase phase) override
    {
        if (phase != Phase::SceneChange || !root)
            return;
        if (!IsBuilt())
            BuildStep();
        else if (!isHeld)
            Change();
    }

    std::vector<Scenes::Step> m_steps;
    size_t m_stepsDone = 0;
};

SceneLoader& Loader() { return GetSystem<SceneLoader>(); }

}  // namespace

void Scenes::Register(std::string name, std::vector<Step> steps) { Loader().scenes[name] = std::move(steps); }

void Scenes::Open(std::string_view name)
{
    SceneLoader& loader = Loader();
    loader.Begin(name);
    while (!loader.IsBuilt())
        loader.BuildStep();
    // Does not ask isHeld: holding applies only to Load().
    loader.Change();
}

void Scenes::Load(std::string_view name) { Loader().Begin(name); }
void Scenes::HoldActivation(bool hold) { Loader().isHeld = hold; }
Event<>& Scenes::OnLoaded() { return Loader().onLoaded; }
bool Scenes::IsLoading() { return Loader().root; }
float Scenes::Progress() { return Loader().Progress(); }
const std::string& Scenes::Current() { return Loader().current; }

}  // namespace Quillo
