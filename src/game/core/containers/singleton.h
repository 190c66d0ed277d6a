#pragma once

#include "engine/base/type_name.h"
#include "engine/scene/object.h"

namespace Quillo {

/// The one T of a scene. A second one takes its whole object out of the scene, and none of its other hooks runs
/// except OnDestroy(). T puts what it does at its creation into OnRegistered().
template <class T>
class Singleton : public Component {
public:
    /// Empty while there is none; it never searches or creates.
    static Handle<T> Instance() { return s_instance; }

protected:
    virtual void OnRegistered() {}

    void OnCreate() final
    {
        if (s_instance && s_instance != this) {
            GetObject().Destroy();
            GetObject().SetActive(false);
            return;
        }
        s_instance = static_cast<T*>(this);
        if (SurvivesSceneChanges())
            GetObject().KeepAcrossScenes();
        OnRegistered();
    }

    virtual bool SurvivesSceneChanges() const { return false; }

    static inline Handle<T> s_instance;
};

/// The one T of the whole run.
template <class T>
class SingletonPersistent : public Singleton<T> {
public:
    /// Never empty: it is looked for in the scene, and made if it is not there.
    static Handle<T> Instance()
    {
        Handle<T>& instance = Singleton<T>::s_instance;
        if (!instance)
            instance = FindInScene<T>();
        if (!instance)
            Object::Create(TypeName(typeid(T))).Add<T>();
        return instance;
    }

private:
    bool SurvivesSceneChanges() const final { return true; }
};

}  // namespace Quillo
