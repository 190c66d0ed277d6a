/*
 * Loads the icon texture and its JSON table on first use and answers lookups by name from a map
 * that is never changed afterwards. Get and Outline go through Find, which throws for an unknown
 * name, while Exists only looks. The returned sprites live in the static map, so references to
 * them stay valid.
 */
#include "engine/canvas/icons.h"

#include "engine/base/check.h"
#include "engine/base/data.h"

#include <fmt/format.h>

#include <map>

namespace Quillo::Icons {
namespace {

struct Icon {
    Sprite picture;
    Sprite outline;
};

using Atlas = std::map<std::string, Icon, std::less<>>;

Sprite RegionOf(const TextureRef& texture, const Data& region)
{
    const auto numbers = region.As<std::vector<float>>();
    if (numbers.size() != 4)
        region.Reject("[x, y, width, height]");
    const Vec2 min{numbers[0], numbers[1]};
    const Vec2 size{numbers[2], numbers[3]};
    // On a texture 512 wide, x = 64 and width = 128 give u from 0.125 to 0.375; the size stays in
    // pixels.
    return {texture, {min / Vec2(texture->Size()), (min + size) / Vec2(texture->Size())}, size};
}

Atlas LoadAtlas()
{
    const std::shared_ptr<Texture> texture = Texture::Load("icons/atlas.png");
    texture->filter = Texture::Filter::Mipmapped;

    Atlas atlas;
    for (const auto& [name, entry] : Data::Load("icons/atlas.json").Members()) {
        const std::vector<Data> regions = entry.Items();
        if (regions.size() != 2)
            entry.Reject("the regions of an icon and its outline");
        Icon& icon = atlas[name] = {RegionOf(texture, regions[0]), RegionOf(texture, regions[1])};
        // Image takes a sprite's proportions from its size, so an equal size makes both fill the
        // same rectangle even if their regions differ.
        icon.outline.size = icon.picture.size;
    }
    return atlas;
}

const Atlas& GetAtlas()
{
    static const Atlas atlas = LoadAtlas();
    return atlas;
}

const Icon& Find(std::string_view name)
{
    const auto found = GetAtlas().find(name);
    if (found == GetAtlas().end())
        throw FatalError(fmt::format("icons/atlas.json: there is no icon named \"{}\"", name));
    return found->second;
}

}  // namespace

const Sprite& Get(std::string_view name) { return Find(name).picture; }

const Sprite& Outline(std::string_view name) { return Find(name).outline; }

bool Exists(std::string_view name) { return GetAtlas().contains(name); }

}  // namespace Quillo::Icons
