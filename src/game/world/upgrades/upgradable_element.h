#pragma once

#include "engine/base/event.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"
#include "game/world/upgrades/upgradable.h"

namespace Quillo {

class AUpgradableDisplay;
class Collider;

namespace UI {
class InteractiveMarker;
}

/// A place that offers up to three upgrades, and asks for their popup once the player has stood there a moment.
class UpgradableElement : public Component {
public:
    std::string name;  ///< The popup's title.
    Sprite sprite;     ///< The popup's picture.
    Sprite outline;
    Template<AUpgradableDisplay> upgradableDisplay;  ///< The picture of each of its rows.
    Handle<UI::InteractiveMarker>
        m_interactiveMarker;  ///< Taken from its pool while the zone is enabled, if there is one.

    static inline StaticEvent<UpgradableElement&> onPopupShouldShow;
    static inline StaticEvent<> onPopupShouldHide;

    /// Not before the tutorial or the objectives have come to upgrades.
    virtual bool CanShowPopup() const;
    /// For each physics step that the player spends here. Asks once a stay.
    virtual void TryShowPopup();
    virtual void InitUpgradableList() { m_upgradableList.clear(); }
    /// Ignores a line that is not one of its own.
    virtual void Upgrade(IUpgradable& upgradable);

    /// What the zone belongs to in the city, which its marker keeps clear of and its popup keeps in view.
    virtual Transform& Figure() const { return GetTransform(); }

    const std::vector<std::unique_ptr<IUpgradable>>& UpgradableList() const { return m_upgradableList; }

    /// Seconds until the popup is asked for. The marker shows them.
    float PopupTimer() const { return m_popupTimer; }
    void SetPopupTimer(float seconds);

protected:
    void OnEnable() override;
    /// Closes the popup of a zone that has asked for it: when the player leaves, or the zone goes (a world change).
    /// Gives its marker back.
    void OnDisable() override;
    void HidePopup();

    static bool IsPlayer(const Collider& collider);
    Int2 TilePosition() const;
    void ResetPopupTimer();

    std::vector<std::unique_ptr<IUpgradable>> m_upgradableList;

private:
    float m_popupTimer = 0;
    bool m_hasAskedForPopup = true;
    bool m_isPopupShown = false;

    void TakeMarker();
};

}  // namespace Quillo
