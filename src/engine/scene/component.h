#pragma once

#include "engine/base/handle.h"
#include "engine/scene/routine.h"

#include <array>
#include <vector>

namespace Quillo {

class Object;
class Transform;

/// A piece of behaviour or data on an Object. Its methods work whether or not it was ever activated.
///
/// A hook that throws a CheckFailure is logged and abandoned; the frame goes on.
class Component : public Tracked {
public:
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    /// Not yet available in the constructor.
    Object& GetObject() const { return *m_object; }
    inline Transform& GetTransform() const;

    /// Its own flag.
    bool IsEnabled() const { return m_isEnabled; }
    /// Enabled on an active object: between OnEnable() and OnDisable().
    bool IsLive() const { return m_isLive; }
    void SetEnabled(bool enabled);

    /// Takes this component off its object at the end of the frame.
    void Remove();

    /// Runs the routine up to its first wait. It ends for good when the object is deactivated or this component is
    /// destroyed, but not when it is merely disabled. On an inactive object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    Component() = default;

    /// Once, inside the call that first makes the object active, enabled or not. Parents come first.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, after the creation hooks of all that was made with it and before its first step, contact or update.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    /// Inside the call that deactivates or disables it, and before its destruction.
    virtual void OnDisable() {}
    /// Only if OnCreate() has run. Handles to what is destroyed along with it still hold.
    virtual void OnDestroy() {}
    /// The game goes to the background, or comes back.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

private:
    friend class Object;
    friend class SceneTree;
    friend class HookLists;
    friend class RoutineScheduler;

    enum FrameHook : uint8_t { kPhysicsStep, kUpdate, kLateUpdate, kFrameHookCount };
    enum class Stage : uint8_t { Dormant, Creating, Created, Started, Destroyed };
    using HookSet = uint8_t;
    using Hook = void (Component::*)();

    /// The per-frame hooks that T overrides. An override has another class in its type, or is out of reach.
    template <class T>
    static constexpr HookSet HooksOf()
    {
        constexpr bool lacksStep = requires { requires std::same_as<decltype(&T::OnPhysicsStep), Hook>; };
        constexpr bool lacksUpdate = requires { requires std::same_as<decltype(&T::OnUpdate), Hook>; };
        constexpr bool lacksLateUpdate = requires { requires std::same_as<decltype(&T::OnLateUpdate), Hook>; };
        return HookSet(!lacksStep << kPhysicsStep | !lacksUpdate << kUpdate | !lacksLateUpdate << kLateUpdate);
    }

    /// Runs whichever hooks bring this component into line with its flag and its object's.
    void Reconcile();
    void Call(Hook hook);
    void LogFailure(const std::exception& failure) const;

    Object* m_object = nullptr;
    std::vector<RoutineHandle> m_routines;
    std::array<int, kFrameHookCount> m_hookSlots{-1, -1, -1};
    HookSet m_hooks = 0;
    Stage m_stage = Stage::Dormant;
    bool m_isEnabled = true;
    bool m_isLive = false;
};

}  // namespace Quillo
