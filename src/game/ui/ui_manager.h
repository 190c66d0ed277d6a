#pragma once

#include "engine/scene/component.h"

#include <deque>
#include <optional>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Quillo {
class Canvas;
}

namespace Quillo::Scene {
class ASceneManager;
}

namespace Quillo::UI {

class AUIPanel;
class AUIPopup;
class AUITopCanvas;
class ProcessingPopup;

/// How a panel is opened. By default it replaces the current one, and both move at once.
struct PanelOptions {
    float showDelay = 0;  ///< Seconds.
    bool showInstant = false;
    bool pushHistory = true;
    bool additive = false;  ///< The current panel stays visible below it.
    bool closePreviousInstant = false;
    bool closeAndOpenSimultaneous = true;
};

/// Owns a scene's panels, popups and top canvases, and opens and closes them by class. It keeps a history of panels
/// for the back key, and one active popup with a queue behind it. Naming a class that the scene does not hold is a
/// checked failure.
class AUIManager : public Component {
public:
    /// The panel history, newest last.
    class Stack {
    public:
        size_t Count() const { return m_list.size(); }
        void Push(std::type_index type) { m_list.push_back(type); }
        std::optional<std::type_index> Pop();
        std::optional<std::type_index> Peek() const;
        /// The oldest entry of that class, if any.
        void Remove(std::type_index type);
        void Clear() { m_list.clear(); }

    private:
        std::vector<std::type_index> m_list;
    };

    std::vector<Handle<AUIPanel>> m_panels;
    std::vector<Handle<AUIPopup>> m_popups;
    std::vector<Handle<AUITopCanvas>> m_topCanvases;
    Handle<ProcessingPopup> m_processingPopup;

    // clang-format off
    template <class T> T& OpenPanel(PanelOptions options = {}) { return static_cast<T&>(OpenPanel(typeid(T), options)); }
    template <class T> T& GetPanel() const { return static_cast<T&>(GetPanel(typeid(T))); }
    template <class T> T& OpenPopup(float showDelay = 0, bool showInstant = false) { return static_cast<T&>(OpenPopup(typeid(T), showDelay, showInstant)); }
    template <class T> void ClosePopup() { ClosePopup(typeid(T), 0, false); }
    template <class T> T& GetPopup() const { return static_cast<T&>(GetPopup(typeid(T))); }
    template <class T> T& ShowTopCanvas() { return static_cast<T&>(ShowTopCanvas(typeid(T))); }
    template <class T> void HideTopCanvas() { HideTopCanvas(typeid(T)); }
    template <class T> T& GetTopCanvas() const { return static_cast<T&>(GetTopCanvas(typeid(T))); }
    // clang-format on

    AUIPanel& OpenPanel(std::type_index type, PanelOptions options = {});
    /// Leaves the current panel as it is, and refuses to close the root.
    void ClosePanel(std::type_index type);
    void ReOpenPreviousPanel();
    void SetCurrentPanelAsRoot();

    /// While another popup is active it waits in the queue; asked for again while it waits, it shows at once.
    AUIPopup& OpenPopup(std::type_index type, float delay, bool instant);
    void ClosePopup(std::type_index type, float delay, bool instant);
    /// Unless forced, a popup that is not closable stays.
    void CloseActivePopup(bool forceClose = false);

    AUITopCanvas& ShowTopCanvas(std::type_index type);
    void HideTopCanvas(std::type_index type);

    /// Closes the processing overlay, else the active popup, else the current panel if that agrees or `force` is set.
    void Back(bool force = false);

    void OpenProcessingPopup(std::string_view message);
    void CloseProcessingPopup();

    Scene::ASceneManager* SceneManager() const { return m_sceneManager; }
    void SetSceneManager(Handle<Scene::ASceneManager> sceneManager) { m_sceneManager = sceneManager; }
    Canvas* GetCanvas() const { return m_canvas; }
    AUIPanel* CurrentPanel() const { return m_currentPanel; }
    AUIPanel* RootPanel() const { return m_rootPanel; }
    AUIPopup* ActivePopup() const { return m_activePopup; }
    const Stack& PreviousPanels() const { return m_previousPanels; }

protected:
    AUIManager() = default;

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    virtual void OnLeaveRootPanel() {}
    virtual void OnBackPreviousPanel() { ReOpenPreviousPanel(); }

private:
    template <class T>
    using Registry = std::unordered_map<std::type_index, Handle<T>>;

    template <class T>
    void Register(const std::vector<Handle<T>>& authored, Registry<T>& registry);
    template <class T>
    T& LookUp(const Registry<T>& registry, std::type_index type, std::string_view kind) const;

    AUIPanel& GetPanel(std::type_index type) const;
    AUIPopup& GetPopup(std::type_index type) const;
    AUITopCanvas& GetTopCanvas(std::type_index type) const;

    void PresentPanel(AUIPanel& panel, float delay, bool instant);
    void PresentPopup(AUIPopup& popup, float delay, bool instant);
    void SetActivePopup(AUIPopup& popup);
    void OnPopupClosed(AUIPopup& popup);

    Registry<AUIPanel> m_panelsByClass;
    Registry<AUIPopup> m_popupsByClass;
    Registry<AUITopCanvas> m_topCanvasesByClass;
    Stack m_previousPanels;
    std::deque<Handle<AUIPopup>> m_succesivePopups;
    Handle<AUIPanel> m_currentPanel;
    Handle<AUIPanel> m_rootPanel;
    Handle<AUIPopup> m_activePopup;
    Handle<Scene::ASceneManager> m_sceneManager;
    Handle<Canvas> m_canvas;
};

}  // namespace Quillo::UI
