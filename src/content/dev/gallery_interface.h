#pragma once

namespace Quillo {
class Object;
}

namespace Quillo::Content {

/// A sample of the interface kit that leaves the middle of the screen to the world. "Collect" adds to the cash
/// counter, and the gear opens a dialog with the rest of the kit.
void AddGalleryInterface(Object& root);

}  // namespace Quillo::Content
