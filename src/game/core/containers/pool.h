#pragma once

#include "engine/base/containers.h"
#include "engine/scene/template.h"
#include "game/core/app/game_manager.h"
#include "game/core/containers/singleton.h"

#include <deque>

namespace Quillo {

class IPooledElement {
public:
    /// Before it is shown.
    virtual void OnElementWasTakenFromPool() = 0;
    /// When it is made and each time it comes back, before it is hidden.
    virtual void OnElementWasPutInPool() = 0;

protected:
    ~IPooledElement() = default;
};

/// The scene's stock of one kind of component T, an IPooledElement. Y is the concrete pool:
/// `class SpeechBubblePool : public Pool<SpeechBubble, SpeechBubblePool> {};`. A world change takes everything back.
template <class T, class Y>
class Pool : public Singleton<Y> {
public:
    int m_poolStartSize = 20;
    Template<T> m_poolPrefab;
    bool m_autoResize = true;
    int m_autoResizeAmount = 10;

    /// The element that has been back the longest, shown under that parent. Null only when the pool may not grow.
    T* GetElement(Transform* transformParent)
    {
        while (!m_availableElements.empty() && !m_availableElements.front())
            m_availableElements.pop_front();
        if (m_availableElements.empty() && m_autoResize)
            IncreasePool(m_autoResizeAmount);
        if (m_availableElements.empty())
            return nullptr;

        T* element = m_availableElements.front();
        m_availableElements.pop_front();
        m_activeElements.push_back(element);
        element->OnElementWasTakenFromPool();
        element->GetObject().SetParent(transformParent, Keep::LocalPose);
        element->GetObject().SetActive(true);
        return element;
    }

    /// Ignores whatever this pool has not handed out: null, a stranger, an element that is already back.
    void HideElement(T* element)
    {
        EraseDead(m_activeElements);
        if (RemoveFirst(m_activeElements, element))
            Store(*element);
    }

    void HideAllElements()
    {
        while (!m_activeElements.empty())
            HideElement(m_activeElements.front());
    }

    bool IsHandedOut(const T* element) const { return element && Contains(m_activeElements, element); }
    /// Oldest first; may hold empty handles.
    const std::vector<Handle<T>>& ActiveElements() const { return m_activeElements; }

protected:
    void OnRegistered() override
    {
        IncreasePool(m_poolStartSize - int(m_availableElements.size()));
        GameManager::hideAllPooledElements.Add(this, &Pool::HideAllElements);
    }

private:
    void IncreasePool(int quantity)
    {
        for (int i = 0; i < std::max(quantity, 1); ++i)
            Store(m_poolPrefab.Instantiate(&this->GetTransform()));
    }

    void Store(T& element)
    {
        element.OnElementWasPutInPool();
        element.GetObject().SetParent(&this->GetTransform(), Keep::LocalPose);
        element.GetObject().SetActive(false);
        m_availableElements.push_back(element);
    }

    std::deque<Handle<T>> m_availableElements;
    std::vector<Handle<T>> m_activeElements;
};

}  // namespace Quillo
