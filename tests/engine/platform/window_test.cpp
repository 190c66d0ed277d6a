/*
 * Opens two offscreen windows in turn, each closed as its temporary dies, and compares their
 * sizes.
 */
#include "engine/platform/window.h"

#include <gtest/gtest.h>

namespace Quillo {
namespace {

TEST(Window, OpensOffscreenAtTheExactSizeAndAgainAfterClosing)
{
    for (const Int2& size : {Int2(540, 1170), Int2(1080, 2520)})
        EXPECT_EQ(Window::Offscreen(size).PixelSize(), size);
}

}  // namespace
}  // namespace Quillo
