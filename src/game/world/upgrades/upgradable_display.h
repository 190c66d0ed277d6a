#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace Quillo {

class Image;
class IUpgradable;
class Label;
struct Sprite;

/// The picture of one line in a row of the upgrade popup.
class AUpgradableDisplay : public Component {
public:
    Handle<Image> m_upgradeImageBackground;

    /// The rows' backgrounds.
    static constexpr std::array<Color, 3> ColorArray{{{0.2352941f, 0.6656781f, 0.9019608f, 1},
                                                      {0.5595335f, 0.2352941f, 0.9019608f, 1},
                                                      {0.9528302f, 0.5004587f, 0.112362f, 1}}};

    /// A line of another kind than it shows is a checked failure.
    virtual void Init(IUpgradable& upgradable, int index) = 0;
    /// Covers a line that is still locked.
    virtual void ShowUnlockCache(bool /*show*/) {}

protected:
    /// The colours start again at the fourth row.
    void PaintBackground(int index);
};

/// A picture that is an icon with a name.
class ANamedUpgradableDisplay : public AUpgradableDisplay {
public:
    Handle<Label> m_upgradedName;
    Handle<Image> m_outlineIconImage;
    Handle<Image> m_iconImage;
    Handle<Object> m_lockCover;  ///< Optional.

    void ShowUnlockCache(bool show) override;

protected:
    void Present(int index, std::string_view name, const Sprite& sprite, const Sprite& outlineSprite);
};

}  // namespace Quillo
