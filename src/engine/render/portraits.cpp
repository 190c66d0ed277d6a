/*
 * Hands out sprites at once and takes their pictures later. Of reserves a cell on a shared sheet
 * and queues the function that builds the model; Develop, given a texture about to be shown, works
 * off the sittings queued for it and writes their pixels into the sheet. Both work on one album,
 * whose count of pictures also picks the next free cell.
 */
#include "engine/render/portraits.h"

#include "engine/base/class_wide.h"

#include <map>

namespace Quillo::Portraits {
namespace {

constexpr int kColumns = 5;
constexpr int kSheetPixels = kColumns * kPixels;
constexpr float kMargin = 1.06f;
constexpr Color kBackdrop = Color::Hex(0x1F2240, 0);  // Filtering blends it into the outline.

struct Sitting {
    std::shared_ptr<Texture> sheet;
    Int2 corner;
    std::function<MeshData()> model;
    PortraitPose pose;
};

struct Album {
    std::map<std::string, Sprite> pictures;
    std::shared_ptr<Texture> openSheet;
    std::vector<Sitting> waiting;
};

ClassWide<Album> album;

View Frame(const MeshData& model, const PortraitPose& pose)
{
    Bounds whole;
    for (const Vertex& vertex : model.vertices)
        whole.Grow(vertex.position);
    // For a model from 0 to 2 high, a share of 0.5 cuts at 1. The small allowance keeps vertices
    // that lie right on the cut.
    const float lowest = Lerp(whole.max.y, whole.min.y, pose.share) - 1e-3f;

    const Quat rotation = FromEuler({pose.pitch, 180 + pose.yaw, 0});
    Bounds framed;
    for (const Vertex& vertex : model.vertices) {
        // Vertices are turned into the camera's axes first, so the box has the width and height
        // that the camera sees.
        if (vertex.position.y >= lowest)
            framed.Grow(Inverse(rotation) * vertex.position);
    }
    if (framed.IsEmpty())
        return {};

    // The longer side sets the square: 1 by 2 gives a half size of 1.06. The depth comes from the
    // whole model, so that the parts left out of the framing are not sliced by the near or far
    // plane.
    const float halfSize = std::max(framed.Size().x, framed.Size().y) * 0.5f * kMargin;
    const float depth = Length(whole.Size());
    return {rotation * framed.Center(), rotation, View::Orthographic(Vec2(halfSize), -depth, depth)};
}

Color32 Unpremultiplied(Color32 pixel)
{
    const Color color = pixel.Unpacked();
    // A clear pixel has no colour to win back, and its alpha would be a division by zero.
    return pixel.a == 0 ? kBackdrop : color.Shaded(1 / color.a);
}

}  // namespace

Sprite Of(const std::string& name, std::function<MeshData()> model, PortraitPose pose)
{
    if (const auto known = album->pictures.find(name); known != album->pictures.end())
        return known->second;

    // A sheet holds 25 pictures, so the 26th finds cell 0 and opens a new one. With 32 known, the
    // cell is 7: column 2, row 1, corner (768, 384).
    const int cell = int(album->pictures.size()) % (kColumns * kColumns);
    if (cell == 0) {
        album->openSheet = std::make_shared<Texture>(Int2(kSheetPixels), kBackdrop);
        album->openSheet->filter = Texture::Filter::Mipmapped;
    }
    const Int2 corner = Int2(cell % kColumns, cell / kColumns) * kPixels;
    album->waiting.push_back({album->openSheet, corner, std::move(model), pose});

    // A bust runs off its cell, and must not bleed into the next.
    constexpr int kInset = 4;
    const Rect uv{Vec2(corner + kInset) / float(kSheetPixels), Vec2(corner + kPixels - kInset) / float(kSheetPixels)};
    return album->pictures[name] = Sprite{album->openSheet, uv, Vec2(kPixels)};
}

void Develop(const Texture* texture, const Photographer& photograph)
{
    const auto isDue = [texture](const Sitting& sitting) { return sitting.sheet.get() == texture; };
    for (;;) {
        const auto next = std::ranges::find_if(album->waiting, isDue);
        if (next == album->waiting.end())
            return;
        // The sitting leaves the queue before its model is built, and each round searches afresh,
        // so a model function that itself calls Of cannot invalidate the iterator.
        const Sitting sitting = std::move(*next);
        album->waiting.erase(next);

        MeshData model = sitting.model();
        const View view = Frame(model, sitting.pose);
        std::vector<Color32> pixels = photograph(std::move(model), view);
        std::ranges::transform(pixels, pixels.begin(), Unpremultiplied);
        sitting.sheet->SetPixels(sitting.corner, kPixels, pixels);
    }
}

}  // namespace Quillo::Portraits
