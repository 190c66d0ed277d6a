/*
 * Puts the rating dialog and then the video card on one canvas, under a root object that is kept
 * across scenes.
 */
#include "content/phone/phone_overlays.h"

#include "content/kit/ui_place.h"

namespace Quillo::Content {

void CreatePhoneOverlays()
{
    constexpr int kAboveTheGame = 10000;
    Object::Build("PhoneOverlays", nullptr, [](Object& root) {
        Object& canvas = Ui::AddCanvas(root, "Canvas", kAboveTheGame);
        AddRatingDialog(canvas);
        AddVideoCard(canvas);
    }).KeepAcrossScenes();
}

}  // namespace Quillo::Content
