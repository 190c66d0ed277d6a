/*
 * Loads the figures of the city's people from one data file and shares them as a single constant
 * for the rest of the run. Lookups of a gang by name go through that same object.
 */
#include "content/people/cast.h"

#include "content/people/figure_reader.h"
#include "engine/base/check.h"
#include "engine/base/data_fields.h"

#include <fmt/format.h>

#include <algorithm>

namespace Quillo::Content {

static void FromData(const Data& data, Cast::Gang& gang)
{
    gang.name = data["name"].As<std::string>();
    // The name has just been read on its own, so the field reader is told to pass over it.
    DataFields(data).Skip("name").Read("fighter", gang.fighter).Read("boss", gang.boss).Done();
}

static Cast ReadCast()
{
    const Data data = Data::Load("data/cast.json");
    Cast cast;
    DataFields(data)
        .Read("cop", cast.cop)
        .Read("guard", cast.guard)
        .Read("worker", cast.worker)
        .Read("guide", cast.guide)
        .Read("thug", cast.thug)
        .Read("homeless", cast.homeless)
        .Read("barista", cast.barista)
        .Read("host", cast.host)
        .Read("pilot", cast.pilot)
        .Read("questGivers", cast.questGivers)
        .Read("contact", cast.contact)
        .Read("baller", cast.baller)
        .Read("traders", cast.traders)
        .Read("passersBy", cast.passersBy)
        .Read("gangs", cast.gangs)
        .Done();
    return cast;
}

const Cast& Cast::Get()
{
    // A local static is built once even if several threads arrive together, and a read that throws
    // is tried again at the next call.
    static const Cast cast = ReadCast();
    return cast;
}

const Cast::Gang& Cast::GangNamed(std::string_view name) const
{
    // Names must match exactly, case included; of two gangs with one name the first wins.
    const auto gang = std::ranges::find(gangs, name, &Gang::name);
    if (gang == gangs.end())
        throw FatalError(fmt::format("no gang of the cast is called \"{}\"", name));
    return *gang;
}

}  // namespace Quillo::Content
