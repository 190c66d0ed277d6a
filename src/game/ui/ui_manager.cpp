/*
 * Opens and closes the panels, popups and top canvases of one interface, finding each by its exact
 * class. OnCreate() builds the tables behind these lookups, so it has to run before any of them.
 * Panels leave a history of their types, which ReOpenPreviousPanel() walks backwards. Popups take
 * turns: while one is active, others wait in m_succesivePopups, and OnPopupClosed() presents the
 * first in line. A screen's object is activated before the screen is told to show itself.
 */
#include "game/ui/ui_manager.h"

#include "engine/base/containers.h"
#include "engine/base/log.h"
#include "engine/base/type_name.h"
#include "engine/canvas/canvas.h"
#include "engine/platform/input.h"
#include "engine/scene/object.h"
#include "game/ui/processing_popup.h"
#include "game/ui/ui_panel.h"
#include "game/ui/ui_popup.h"
#include "game/ui/ui_top_canvas.h"

namespace Quillo::UI {

std::optional<std::type_index> AUIManager::Stack::Pop()
{
    const std::optional<std::type_index> newest = Peek();
    if (newest)
        m_list.pop_back();
    return newest;
}

std::optional<std::type_index> AUIManager::Stack::Peek() const
{
    return m_list.empty() ? std::nullopt : std::optional(m_list.back());
}

void AUIManager::Stack::Remove(std::type_index type) { RemoveFirst(m_list, type); }

template <class T>
void AUIManager::Register(const std::vector<Handle<T>>& authored, Registry<T>& registry)
{
    for (T* screen : authored) {
        if (!screen)
            continue;
        // One screen per class: the class is the key, so a second one could never be looked up.
        if (!registry.emplace(screen->GetType(), screen).second)
            Fail(fmt::format("{} - Holds [{}] twice.", TypeName(typeid(*this)), TypeName(screen->GetType())));
        screen->SetUIManager(*this);
        // Panels and popups start inactive and wait to be opened. Top canvases keep their authored
        // state.
        if constexpr (!std::same_as<T, AUITopCanvas>)
            screen->GetObject().SetActive(false);
    }
}

template <class T>
T& AUIManager::LookUp(const Registry<T>& registry, std::type_index type, std::string_view kind) const
{
    // The match is exact: asking for a base class does not find a screen registered under a
    // derived one.
    const auto found = registry.find(type);
    if (found == registry.end())
        Fail(fmt::format("{} - Do not have {} [{}].", TypeName(typeid(*this)), kind, TypeName(type)));
    return *found->second;
}

AUIPanel& AUIManager::GetPanel(std::type_index type) const { return LookUp(m_panelsByClass, type, "panel"); }

AUIPopup& AUIManager::GetPopup(std::type_index type) const { return LookUp(m_popupsByClass, type, "popup"); }

AUITopCanvas& AUIManager::GetTopCanvas(std::type_index type) const
{
    return LookUp(m_topCanvasesByClass, type, "topCanvas");
}

void AUIManager::OnCreate()
{
    Register(m_panels, m_panelsByClass);
    Register(m_popups, m_popupsByClass);
    AUIPopup::onPopupOpened.Add(this, &AUIManager::SetActivePopup);
    AUIPopup::onPopupClosed.Add(this, &AUIManager::OnPopupClosed);
    Register(m_topCanvases, m_topCanvasesByClass);
    m_canvas = GetObject().Find<Canvas>();
}

void AUIManager::OnUpdate()
{
    if (Input::WasPressed(Key::Back))
        Back();
}

void AUIManager::OnDestroy()
{
    // The events are static and outlive this manager, so its handlers must go with it.
    AUIPopup::onPopupOpened.RemoveAll(this);
    AUIPopup::onPopupClosed.RemoveAll(this);
}

AUIPanel& AUIManager::OpenPanel(std::type_index type, PanelOptions options)
{
    AUIPanel& panel = GetPanel(type);
    AUIPanel* previous = m_currentPanel;
    // The first panel to open becomes the root.
    if (!previous)
        m_rootPanel = panel;

    if (previous && options.pushHistory) {
        // An additive panel leaves the previous one open beneath it, yet that one still enters the
        // history, so going back works the same.
        if (!options.additive)
            previous->Close(0, options.closePreviousInstant);
        m_previousPanels.Push(previous->GetType());
    }

    const auto present = [this, type, options] {
        PresentPanel(GetPanel(type), options.showDelay, options.showInstant);
    };
    // The new panel waits for the old one's closing animation, unless they overlap by request, the
    // close is instant or the old panel stays. While it waits, m_currentPanel is still the old
    // panel.
    if (previous && !options.additive && !options.closePreviousInstant && !options.closeAndOpenSimultaneous)
        previous->OnCloseAnimationFinishedAction.Add(this, present);
    else
        present();
    return panel;
}

void AUIManager::PresentPanel(AUIPanel& panel, float delay, bool instant)
{
    panel.GetObject().SetActive(true);
    panel.ShowPanel(delay, instant);
    m_currentPanel = panel;
}

void AUIManager::ClosePanel(std::type_index type)
{
    AUIPanel& panel = GetPanel(type);
    // With no history there is nothing to fall back on, so the current panel stays open.
    if (m_previousPanels.Count() == 0 && &panel == m_currentPanel) {
        Log::Warning("{} - You attempting to close manually the root panel", TypeName(typeid(*this)));
        return;
    }
    if (panel.GetObject().IsActiveSelf())
        panel.Close(0, false);
    m_previousPanels.Remove(type);
}

void AUIManager::ReOpenPreviousPanel()
{
    if (!m_currentPanel)
        return;

    // Closing a panel also takes it out of the history, which must leave one to go back to.
    Stack remaining = m_previousPanels;
    // Tried on a copy, so that nothing is closed when there is nowhere to go back to. It also
    // guarantees a value for the Pop() below. With history A, B and current panel C, C closes, B
    // returns and A remains.
    remaining.Remove(m_currentPanel->GetType());
    if (remaining.Count() == 0)
        return;

    ClosePanel(m_currentPanel->GetType());
    AUIPanel& previous = GetPanel(m_previousPanels.Pop().value());
    // A panel left open under an additive one is already showing and just becomes current again.
    if (!previous.GetObject().IsActiveSelf() || previous.IsHiding())
        PresentPanel(previous, 0, false);
    m_currentPanel = previous;
}

void AUIManager::SetCurrentPanelAsRoot()
{
    m_previousPanels.Clear();
    m_rootPanel = m_currentPanel;
}

void AUIManager::Back(bool force)
{
    // One press undoes one layer, from the top down: the processing overlay, then the active
    // popup, then the panel. A popup that is not closable still uses up the press.
    if (m_processingPopup && m_processingPopup->GetObject().IsActiveSelf()) {
        CloseProcessingPopup();
    } else if (m_activePopup) {
        // OnBackAction() comes first in the condition, so it runs even when `force` overrides its
        // answer.
        CloseActivePopup();
    } else if (m_currentPanel && (m_currentPanel->OnBackAction() || force)) {
        if (m_previousPanels.Count() == 0)
            OnLeaveRootPanel();
        else
            OnBackPreviousPanel();
    }
}

AUIPopup& AUIManager::OpenPopup(std::type_index type, float delay, bool instant)
{
    AUIPopup& popup = GetPopup(type);
    // A popup waits in the queue if another is active. Asking again for one that already waits
    // presents it at once, ahead of its turn.
    if (m_activePopup && m_activePopup != &popup && !Contains(m_succesivePopups, &popup))
        m_succesivePopups.emplace_back(popup);
    else
        PresentPopup(popup, delay, instant);
    return popup;
}

void AUIManager::PresentPopup(AUIPopup& popup, float delay, bool instant)
{
    // Taken out of the queue first, or it would be presented a second time when a popup closes.
    std::erase(m_succesivePopups, &popup);
    popup.GetObject().SetActive(true);
    // A popup that was still hiding has not been enabled anew, and so has not announced itself.
    SetActivePopup(popup);
    popup.ShowPopup(delay, instant);
}

void AUIManager::ClosePopup(std::type_index type, float delay, bool instant)
{
    AUIPopup& popup = GetPopup(type);
    // A popup closed while it waits loses its place and does not appear later.
    std::erase(m_succesivePopups, &popup);
    popup.Close(delay, instant);
    if (m_activePopup == &popup)
        m_activePopup = nullptr;
}

void AUIManager::CloseActivePopup(bool forceClose)
{
    AUIPopup* popup = m_activePopup;
    if (!popup || !(forceClose || popup->IsClosable()))
        return;
    popup->Close(0, forceClose);
    // An instant close has already handed over to the next popup of the queue.
    if (m_activePopup == popup)
        m_activePopup = nullptr;
}

void AUIManager::SetActivePopup(AUIPopup& popup)
{
    // The event is static and may announce popups that are not this manager's; those are ignored.
    // The second test makes a repeated announcement harmless, as PresentPopup() may cause one.
    if (!Contains(m_popups, &popup) || m_activePopup == &popup)
        return;
    if (m_activePopup)
        m_activePopup->Close(0, false);
    m_activePopup = popup;
}

void AUIManager::OnPopupClosed(AUIPopup& popup)
{
    if (m_activePopup == &popup)
        m_activePopup = nullptr;
    popup.GetObject().SetActive(false);
    if (m_currentPanel)
        m_currentPanel->GetObject().SetActive(true);

    // Dead handles are dropped before the first in the queue is dereferenced.
    EraseDead(m_succesivePopups);
    if (!m_succesivePopups.empty())
        PresentPopup(*m_succesivePopups.front(), 0, false);
}

AUITopCanvas& AUIManager::ShowTopCanvas(std::type_index type)
{
    AUITopCanvas& topCanvas = GetTopCanvas(type);
    topCanvas.SetVisible(true);
    return topCanvas;
}

void AUIManager::HideTopCanvas(std::type_index type) { GetTopCanvas(type).SetVisible(false); }

void AUIManager::OpenProcessingPopup(std::string_view message)
{
    m_processingPopup->GetObject().SetActive(true);
    m_processingPopup->SetMessage(message);
}

void AUIManager::CloseProcessingPopup() { m_processingPopup->GetObject().SetActive(false); }

}  // namespace Quillo::UI
