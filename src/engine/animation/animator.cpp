/*
 * Moves an animator through its frame: RunPhase() advances each layer's clock, gathers the clip
 * events passed on the way, lets onIkPass place reaches and looks, and raises the events last. No
 * pose is worked out here. Play(), layer weights and goals change the inputs and mark the cached
 * pose stale, and the sampling waits until bone objects or skin matrices are asked for.
 */
#include "engine/animation/animator.h"

#include "engine/animation/phase_list.h"
#include "engine/animation/script.h"
#include "engine/scene/time.h"

namespace Quillo {

using Animators = PhaseList<Animator, Phase::Animation>;

Animator::Animator(const AnimationController& controller) : m_controller(&controller) { Rebind(); }
Animator::Animator(std::string_view controller) : Animator(AnimationController::Load(controller)) {}

Event<const std::string&>& Animator::OnClipEvent(std::string_view name) { return m_clipEvents[std::string(name)]; }

void Animator::SetFloat(std::string_view name, float value)
{
    if (const int index = IndexOfName(m_controller->parameters, name); index >= 0)
        m_parameters[index] = std::isfinite(value) ? value : 0;
}

float Animator::GetFloat(std::string_view name) const
{
    const int index = IndexOfName(m_controller->parameters, name);
    return index < 0 ? 0 : m_parameters[index];
}

bool Animator::Play(std::string_view state, float fadeSeconds, float phase)
{
    MarkPoseStale();
    return std::ranges::any_of(m_layers,
                               [&](LayerPlayer& layer) { return layer.Play(state, fadeSeconds, phase, m_parameters); });
}

void Animator::SetLayerWeight(int layer, float weight)
{
    // The cast turns a negative index into a huge one, so one comparison refuses both ends.
    if (size_t(layer) < m_layers.size())
        m_layers[layer].weight = Clamp01(weight);
    MarkPoseStale();
}

void Animator::SetController(const AnimationController& controller)
{
    // The bones and their rest are bound once and indexed by the skeleton's order, so another
    // skeleton would not fit them.
    Check(controller.skeleton == m_controller->skeleton, "an animator cannot change its skeleton");
    m_controller = &controller;
    Rebind();
}

void Animator::Rebind()
{
    m_parameters.clear();
    for (const AnimationController::Parameter& parameter : m_controller->parameters)
        m_parameters.push_back(parameter.initial);
    m_layers.clear();
    for (const AnimationController::Layer& layer : m_controller->layers)
        m_layers.emplace_back(layer, m_parameters);
    MarkPoseStale();
}

void Animator::ReachFor(std::string_view bone, Vec3 point, float weight)
{
    const int end = m_controller->skeleton->Find(bone);
    Check(m_controller->skeleton->EndsLimb(end), "only the end of a limb can reach");
    m_reaches.push_back({end, GetTransform().PointToLocal(point), Clamp01(weight)});
    MarkPoseStale();
}

void Animator::LookAt(Vec3 point, float weight)
{
    m_look = {m_controller->skeleton->Find("Head"), GetTransform().PointToLocal(point), Clamp01(weight)};
    MarkPoseStale();
}

void Animator::OnEnable()
{
    BindBones();
    MarkPoseStale();
    GetSystem<Animators>().Join(*this);
}

void Animator::OnDisable()
{
    // From here on SkinMatrices() reads the bone objects in place of the layers, so they must
    // first take on the last pose.
    WriteBones();
    // A squashed bone would skew the loose bodies that hang from it, and their joints would creep apart.
    for (const Bone& bone : m_bones)
        if (m_isFigure && bone.childBones > 0 && bone.object)
            bone.object->SetLocalScale(bone.rest.scale);
    GetSystem<Animators>().Leave(*this);
}

void Animator::RunPhase()
{
    m_passedEvents.clear();
    // A negative speed counts as 0: clocks pause but do not run backwards.
    for (LayerPlayer& layer : m_layers)
        layer.Advance(Time::Delta() * std::max(m_speed, 0.0f), *m_controller, m_parameters, m_passedEvents);
    // Goals last until this point of the next frame, so those placed before onIkPass in the same
    // frame are dropped.
    m_reaches.clear();
    m_look = {};
    MarkPoseStale();

    onIkPass.Raise();
    if (!m_isFigure || CarriesAnything())
        PoseBones();
    RaiseClipEvents();
}

void Animator::RaiseClipEvents()
{
    for (const ClipEvent* event : m_passedEvents) {
        // A listener may disable the animator; the events still waiting are then dropped.
        if (!IsLive())
            return;
        onAnyClipEvent.Raise(*event);
        if (const auto named = m_clipEvents.find(event->name); named != m_clipEvents.end())
            named->second.Raise(event->argument);
    }
}

}  // namespace Quillo
