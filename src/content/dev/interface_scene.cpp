#include "content/dev/dev_scene.h"
#include "content/dev/gallery_interface.h"

namespace Quillo::Content {
namespace {

const DevScene kInterface("interface", AddGalleryInterface);

}  // namespace
}  // namespace Quillo::Content
