#pragma once

namespace Quillo {
class Object;
}

namespace Quillo::Content {

/// What a phone would itself draw over the game. It lies above every screen, and outlasts the scenes.
void CreatePhoneOverlays();

/// Covers the screen while the stand-in for a rewarded video plays, and counts its seconds down.
void AddVideoCard(Object& canvas);

/// Asks for a rating whenever the platform's rating prompt opens.
void AddRatingDialog(Object& canvas);

}  // namespace Quillo::Content
