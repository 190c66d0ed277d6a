#pragma once

#include "engine/scene/component.h"

#include <typeindex>

namespace Quillo::UI {

class AUIManager;

/// An overlay that is always present, whichever panel is open: the currency bar.
class AUITopCanvas : public Component {
public:
    virtual bool Visible() const { return m_visible; }
    virtual void SetVisible(bool visible) { m_visible = visible; }

    std::type_index GetType() const { return typeid(*this); }
    AUIManager& UIManager() const { return *m_uiManager; }
    void SetUIManager(Handle<AUIManager> manager) { m_uiManager = manager; }

private:
    Handle<AUIManager> m_uiManager;
    bool m_visible = false;
};

}  // namespace Quillo::UI
