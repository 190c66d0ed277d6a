#pragma once

#include "engine/animation/layer_player.h"
#include "engine/base/event.h"
#include "engine/render/mesh_renderer.h"

#include <map>

namespace Quillo {

/// Plays a controller on the objects below its own that are named as the skeleton's bones. Where they stand when it
/// is first used is their rest.
///
/// A prop's objects move every frame. A figure, whose object has a SkinnedMeshRenderer, is posed only when it is
/// drawn; its bone objects move only while they carry an active object or lead a constraint, when PoseBones() asks,
/// and when the animator is disabled. From then on the mesh follows the bone objects: that is a ragdoll.
class Animator final : public Component, public SkinSource {
public:
    float m_speed = 1;

    /// Each frame, after the clips have moved on: the moment for ReachFor() and LookAt().
    Event<> onIkPass;
    Event<const ClipEvent&> onAnyClipEvent;

    explicit Animator(const AnimationController& controller);
    /// Takes the name of a controller's file.
    explicit Animator(std::string_view controller);

    /// Raised, with their argument, by the clip events of that name.
    Event<const std::string&>& OnClipEvent(std::string_view name);

    // A parameter that the controller lacks cannot be set, and reads as 0.

    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    /// It holds until a transition consumes it.
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    void ResetTrigger(std::string_view name) { SetBool(name, false); }

    /// Goes to the state of that name in the first layer that has one, `phase` of the way through. False if none has.
    bool Play(std::string_view state, float fadeSeconds = 0, float phase = 0);
    const std::string& StateName(int layer = 0) const { return m_layers.at(layer).StateName(); }

    /// Does nothing for a layer that the controller lacks.
    void SetLayerWeight(int layer, float weight);
    float LayerWeight(int layer) const { return m_layers.at(layer).weight; }

    const AnimationController& Controller() const { return *m_controller; }
    /// Takes another controller of the same skeleton, and rebinds.
    void SetController(const AnimationController& controller);
    /// Returns every layer and parameter to its start.
    void Rebind();

    /// Draws a hand or a foot, by its bone's name, towards a point of the world. It lasts for this frame.
    void ReachFor(std::string_view bone, Vec3 point, float weight = 1);
    /// Turns the bone "Head" towards a point of the world, as far as a neck allows. It lasts for this frame.
    void LookAt(Vec3 point, float weight = 1);

    /// Brings the bone objects up to date, for whoever is about to read one.
    void PoseBones();

    std::span<const Mat4> SkinMatrices() override;
    float Stray() const override;

private:
    template <class, auto>
    friend class PhaseList;

    struct Bone {
        Handle<Transform> object;
        BonePose rest;
        Mat4 fromMesh;
        size_t childBones = 0;
    };

    struct Goal {
        int bone = -1;
        Vec3 point;  ///< In the animator's space.
        float weight = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void RunPhase();
    void RaiseClipEvents();

    void BindBones();
    bool CarriesAnything() const;
    void MarkPoseStale() { m_isPoseCurrent = m_areBonesCurrent = false; }
    void UpdatePose();
    void ApplyGoals();
    void WriteBones();

    const AnimationController* m_controller;
    std::vector<float> m_parameters;
    std::vector<LayerPlayer> m_layers;
    std::vector<const ClipEvent*> m_passedEvents;
    std::map<std::string, Event<const std::string&>, std::less<>> m_clipEvents;
    std::vector<Goal> m_reaches;
    Goal m_look;

    std::vector<Bone> m_bones;
    std::vector<BonePose> m_pose;
    std::vector<Mat4> m_skinMatrices;
    bool m_isFigure = false;
    bool m_isPoseCurrent = false;
    bool m_areBonesCurrent = false;
};

}  // namespace Quillo
