/*
 * Fills a figure from data by matching field names to its members and style names to enumerators.
 * Each NamesOf overload lists the names of one enumeration and is chosen by the type of its
 * argument, whose value is ignored. Things that are worn share one template, which accepts a bare
 * style or a list with colours.
 */
#include "content/people/figure_reader.h"

#include "engine/base/data_fields.h"
#include "engine/base/enum_names.h"

namespace Quillo::Content {

using Names = std::span<const std::string_view>;

// Build and Mood have no Count enumerator, so the length of their tables is kept in step by hand.
static Names NamesOf(Build)
{
    // The array is static because the returned span only points at it and must stay valid after
    // the call.
    static constexpr std::string_view kNames[] = {"Regular", "Slim", "Curvy", "Heavy", "Brawny"};
    return kNames;
}

static Names NamesOf(Mood)
{
    static constexpr std::string_view kNames[] = {"Cheerful", "Cocky", "Stern", "Angry", "Worried"};
    return kNames;
}

static Names NamesOf(Hair)
{
    static constexpr std::string_view kNames[] = {"Bald",   "Buzz",    "Short",    "Quiff", "Slick",      "Spiky",
                                                  "Mohawk", "FlatTop", "Afro",     "Curls", "Dreadlocks", "Balding",
                                                  "Bob",    "Long",    "Ponytail", "Bun",   "Pigtails"};
    // This catches a missing or extra name but not two swapped ones, so keep the names in the
    // order of the enumeration.
    static_assert(std::size(kNames) == size_t(Hair::Count));
    return kNames;
}

static Names NamesOf(Beard)
{
    static constexpr std::string_view kNames[] = {"None", "Stubble", "Moustache", "Handlebar", "Goatee", "Full"};
    static_assert(std::size(kNames) == size_t(Beard::Count));
    return kNames;
}

static Names NamesOf(Hat)
{
    static constexpr std::string_view kNames[] = {
        "None",   "Cap",    "BackwardsCap", "Beanie", "Bandana", "Headband", "Hood",       "FlatCap",  "Fedora",
        "TopHat", "Cowboy", "Bucket",       "SunHat", "Beret",   "Police",   "Captain",    "HardHat",  "Helmet",
        "Chef",   "Crown",  "Pirate",       "Viking", "Santa",   "Wizard",   "Headphones", "BunnyEars"};
    static_assert(std::size(kNames) == size_t(Hat::Count));
    return kNames;
}

static Names NamesOf(Mask)
{
    static constexpr std::string_view kNames[] = {"None",   "Glasses",  "Shades",    "Visor",  "EyePatch",
                                                  "Bandit", "Kerchief", "Balaclava", "Hockey", "ClownNose"};
    static_assert(std::size(kNames) == size_t(Mask::Count));
    return kNames;
}

static Names NamesOf(Top)
{
    static constexpr std::string_view kNames[] = {
        "Bare",    "TShirt", "Tank",   "Jersey", "Shirt",     "Floral", "Sweater", "Striped", "Hoodie", "Tracksuit",
        "Varsity", "Jacket", "Puffer", "Suit",   "Waistcoat", "Coat",   "FurCoat", "Uniform", "HiVis"};
    static_assert(std::size(kNames) == size_t(Top::Count));
    return kNames;
}

static Names NamesOf(Bottom)
{
    static constexpr std::string_view kNames[] = {"Trousers", "Baggy", "Track", "Shorts", "Skirt", "Gown", "Dungarees"};
    static_assert(std::size(kNames) == size_t(Bottom::Count));
    return kNames;
}

static Names NamesOf(Shoes)
{
    static constexpr std::string_view kNames[] = {"Trainers", "Smart", "Boots", "Barefoot"};
    static_assert(std::size(kNames) == size_t(Shoes::Count));
    return kNames;
}

static Names NamesOf(Extra)
{
    static constexpr std::string_view kNames[] = {
        "Chain",    "Medallion", "Tie",  "BowTie",       "Scarf",  "Belt",  "Badge",    "Braces", "Apron",
        "Backpack", "Satchel",   "Cape", "ShoulderPads", "Gloves", "Watch", "Earrings", "Cigar",  "Lipstick"};
    static_assert(std::size(kNames) == size_t(Extra::Count));
    return kNames;
}

template <class Style>
static void FromData(const Data& data, Worn<Style>& worn)
{
    // A bare style is wrapped into a list of one, so that both forms take the same path below.
    const std::vector<Data> parts = data.IsList() ? data.Items() : std::vector{data};
    // The empty list has to be turned away before parts[0] is read.
    if (parts.empty() || parts.size() > 3)
        data.Reject("a style and at most two colours");

    worn.style = parts[0].As<Style>();
    // A colour that is not given leaves the caller's value alone: hair written as just a style
    // keeps the brown that a new Figure starts with. As the parts go by position, a trim can only
    // follow a colour.
    if (parts.size() > 1)
        worn.color = parts[1].As<Color>();
    if (parts.size() > 2)
        worn.trim = parts[2].As<Color>();
}

// The template is local to this file, so these two overloads open it to other code. The explicit
// <Hair> matters: without it the call would prefer this very function over the template and
// recurse without end.
void FromData(const Data& data, Worn<Hair>& hair) { FromData<Hair>(data, hair); }
void FromData(const Data& data, Worn<Mask>& mask) { FromData<Mask>(data, mask); }

void FromData(const Data& data, Figure& figure)
{
    DataFields(data)
        .Read("build", figure.build)
        .Read("skin", figure.skin)
        .Read("mood", figure.mood)
        .Read("hair", figure.hair)
        .Read("beard", figure.beard)
        .Read("hat", figure.hat)
        .Read("mask", figure.mask)
        .Read("top", figure.top)
        .Read("bottom", figure.bottom)
        .Read("shoes", figure.shoes)
        .Read("extras", figure.extras)
        .Done();
}

}  // namespace Quillo::Content
