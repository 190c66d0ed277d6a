#pragma once

#include "engine/scene/template.h"
#include "game/core/containers/singleton.h"

#include <vector>

namespace Quillo {

class IndicatorArrow3D;

/// Makes, finds and takes away the arrows that lead the player to a goal: a quest's, a boss fight's, the objective
/// chain's and the tutorial's.
class IndicatorArrowManager final : public Singleton<IndicatorArrowManager> {
public:
    enum class ArrowType { AROUND_PLAYER };

    Template<> m_arrowTemplate;  ///< Its IndicatorArrow3D may sit on a child.
    /// Set while the objective chain or the tutorial guides: a narrower border, and no markers.
    bool isInTutorial = false;

    /// Under the manager; carried by the player when `carrier` is null. `showInScreenImg` plays no part for this
    /// kind. Null when the template has no arrow.
    IndicatorArrow3D* CreateArrow(ArrowType type, Transform* target, bool showOnlyTarget, Transform* carrier = nullptr,
                                  bool showInScreenImg = false);
    /// The oldest arrow aimed at `target`, or null.
    IndicatorArrow3D* GetArrow(ArrowType type, const Transform* target) const;
    /// The oldest arrow aimed at `target`; none found does nothing.
    void DestroyArrowWithTransform(ArrowType type, const Transform* target);
    void DestroyArrow(IndicatorArrow3D& arrow);
    void DestroyAllArrows();

    const std::vector<Handle<IndicatorArrow3D>>& Current3DIndicatorArrows() const { return current3DIndicatorArrows; }

private:
    void DropDestroyed();

    std::vector<Handle<IndicatorArrow3D>> current3DIndicatorArrows;  ///< In the order of their making.
};

}  // namespace Quillo
