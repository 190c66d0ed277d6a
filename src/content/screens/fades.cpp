/*
 * Builds the canvas that covers the screen during transitions: an iris with a hat-shaped hole, and
 * a plain cover for the launch. The hole is a painted square, clear inside the hat and opaque
 * around it, with four sheets on its edges that carry the cover on past the screen. The sheets are
 * children of the window, so resizing the window alone opens or closes the iris.
 */
#include "content/screens/fades.h"

#include "content/kit/ui.h"
#include "content/screens/sort_order.h"
#include "engine/platform/screen.h"
#include "game/ui/fades/fade_manager.h"
#include "game/ui/fades/launch_game_fade.h"

namespace Quillo::Content {
namespace {

constexpr Color kCover = Palette::kInk;
constexpr int kWindowPixels = 512;

/// Signed distance from a hat, in a square from -1 to 1. Its middle is well inside the crown.
float DistanceFromHat(Vec2 p)
{
    // The crown is a rounded box whose x is scaled by height, so it narrows towards the top.
    const Vec2 fromCrown = glm::abs(Vec2(p.x * (1 + 0.25f * p.y), p.y - 0.12f)) - Vec2(0.32f, 0.26f);
    const float crown = Length(glm::max(fromCrown, Vec2(0))) - 0.18f;
    // A circle to be cut out of the crown. Its lowest point, 0.88 - 0.4 = 0.48, lies below the
    // crown's top at 0.12 + 0.26 + 0.18 = 0.56.
    const float dent = Distance(p, Vec2(0, 0.88f)) - 0.4f;
    // The brim curls up with the square of x. Its tips end at 0.78 + 0.12 = 0.9, short of the
    // square's edge, so the painted border stays opaque where the sheets join it.
    const Vec2 fromBrim(std::max(std::abs(p.x) - 0.78f, 0.0f), p.y + 0.36f - 0.22f * p.x * p.x);
    return std::min(std::max(crown, -dent), Length(fromBrim) - 0.12f);
}

std::vector<Color32> PaintWindow()
{
    std::vector<Color32> pixels;
    for (int y = 0; y < kWindowPixels; ++y) {
        for (int x = 0; x < kWindowPixels; ++x) {
            const Vec2 p = (Vec2(x, y) + 0.5f) * (2.0f / kWindowPixels) - 1.0f;
            // One unit of distance is 256 pixels, so alpha climbs from 0 to 1 across a single
            // pixel, with 0.5 on the outline. At the middle the distance is -0.18, far below zero,
            // hence clear.
            pixels.emplace_back(kWhite.WithAlpha(DistanceFromHat(p) * kWindowPixels / 2 + 0.5f));
        }
    }
    return pixels;
}

/// Four sheets that hang on the window's edges, tucked a little over them against seams.
void CoverAround(Object& window)
{
    constexpr float kFar = Screen::kMaxHeight;
    constexpr float kTuck = 2;
    // Offsets are from the window's edges. The top and bottom sheets also run far out sideways and
    // so fill the corners; the side sheets need just the window's height.
    const Ui::Spot sheets[] = {{{0, 1}, {1, 1}, {-kFar, -kTuck}, {kFar, kFar}},
                               {{0, 0}, {1, 0}, {-kFar, -kFar}, {kFar, kTuck}},
                               {{0, 0}, {0, 1}, {-kFar, 0}, {kTuck, 0}},
                               {{1, 0}, {1, 1}, {-kTuck, 0}, {kFar, 0}}};
    for (const Ui::Spot& sheet : sheets)
        Ui::AddNode(window, "Cover", sheet).Add<Image>().m_color = kCover;
}

LogoFade& AddLogoFade(Object& canvas)
{
    Object& layer = Ui::AddNode(canvas, "LogoFade");
    Object& row = Ui::AddNode(layer, "Row", Ui::Centered({}));
    // At its starting size of zero the four sheets meet, and the iris is fully closed.
    Object& window = Ui::AddNode(row, "Window", Ui::Centered({}));
    auto& image = window.Add<Image>();
    image.m_sprite = {.texture = std::make_shared<Texture>(Int2(kWindowPixels), PaintWindow),
                      .size = Vec2(kWindowPixels)};
    image.m_color = kCover;
    CoverAround(window);

    auto& fade = layer.Add<LogoFade>();
    fade.m_verticalRectTransform = layer.Get<RectTransform>();
    fade.m_midHorizontalLayoutElement = row.Get<RectTransform>();
    fade.m_logoLayoutElement = window.Get<RectTransform>();
    fade.m_blockModal = Ui::AddBlocker(layer);
    layer.SetActive(false);
    return fade;
}

}  // namespace

void AddFades(Object& parent)
{
    Object& canvas = Ui::AddCanvas(parent, "Fades", SortOrder::kFades);
    canvas.Add<FadeManager>().m_fadeEffect = AddLogoFade(canvas);
    // Added after the iris, so the launch cover lies over it.
    canvas.Add<LaunchGameFade>().m_img = Ui::AddBox(canvas, "LaunchCover", kCover, {});
}

}  // namespace Quillo::Content
