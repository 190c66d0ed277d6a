/*
 * Fills the root of an upgrade picture with its background, icon, name and lock cover, and gives
 * the display component a handle to each part it has to change later.
 */
#include "content/screens/upgrade_pictures.h"

#include "content/kit/ui.h"

namespace Quillo::Content {

void DressUpgradePicture(Object& root, ANamedUpgradableDisplay& picture)
{
    Ui::Place(root, Ui::Filling());
    picture.m_upgradeImageBackground = Ui::AddBox(root, "Background", kWhite, Ui::Inked(36));
    const Ui::OutlinedIcon icon = Ui::AddOutlinedIcon(root, {}, Ui::Filling({40, 30, 40, 70}));
    picture.m_iconImage = icon.icon;
    picture.m_outlineIconImage = icon.outline;
    picture.m_upgradedName = Ui::AddText(root, "", Ui::kCaption.Sized(38), Ui::BottomBand(10, 56, 12));

    // Added last, so that it lies over the icon and the name. It starts inactive: a line looks
    // open until the cover is switched on.
    Image& cover = Ui::AddBox(root, "LockCover", Palette::kInk.WithAlpha(0.62f), Ui::Inked(36));
    Ui::AddIcon(cover.GetObject(), "lock", Ui::Centered(Vec2(120), {0, 14}));
    picture.m_lockCover = cover.GetObject();
    cover.GetObject().SetActive(false);
}

}  // namespace Quillo::Content
