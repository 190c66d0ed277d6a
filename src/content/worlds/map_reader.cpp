/*
 * Reads the text of a world's map into a WorldMap. WorldMap::Parse cuts the text into lines and
 * feeds them to a MapReader, which remembers the legend, the columns and the tiles so far. Order
 * matters: a city comes before its districts, the legend and columns before the rows, and all of
 * these before the first `tile` line, after which other lines describe the latest tile. Finish
 * then settles what needs the whole map: the spawn and helicopter tiles, the bounds and the
 * automatic prices. The first mistake throws through MapLine::Reject.
 */
#include "content/worlds/world_map.h"
#include "game/world/tasks/tool_type.h"

#include <fmt/format.h>

#include <map>
#include <optional>

namespace Quillo::Content {
namespace {

using Kind = MapCondition::Kind;

/// In the order of MapCondition::Kind.
constexpr std::string_view kConditionWords[] = {"zone",    "price",    "auto",      "tiles", "tile",
                                                "claimed", "tutorial", "objective", "soon"};
constexpr std::string_view kLinkWords[] = {"and", "or"};
// The first kCallbacksWithTool of these take a tool as their argument, so a new name must go on
// the right side of that split.
constexpr std::string_view kCallbackNames[] = {
    "UnlockTool", "CheckIfToolIsAlreadyUnlock", "ShowShopButton", "AllowRandomPopup", "SpawnAI", "SpawnCityBoss"};
constexpr size_t kCallbacksWithTool = 2;
constexpr std::string_view kWaterCell = "..";
/// How much dearer than its first tile the last tile of a world's last district is.
constexpr double kLastDistrictRise = 1.6;

/// Reads the condition that begins at `next`, and leaves `next` behind it.
MapCondition ReadCondition(const MapLine& line, size_t& next)
{
    MapCondition condition{.kind = Kind(line.OneOf(next++, kConditionWords))};
    switch (condition.kind) {
    case Kind::CustomPrice: condition.amount = line.Amount(next++); break;
    case Kind::TileAmount:
        condition.amount = line.Amount(next++);
        // The word is optional. The bool adds 1 to `next` only when it was there; any other word
        // is left for ReadChain to read as a link.
        condition.isShown = next < line.arguments.size() && line.arguments[next] == "shown";
        next += condition.isShown;
        break;
    // Braces evaluate their values from left to right, so the first number is read before the
    // second; ordinary call arguments have no such fixed order.
    case Kind::TileUnlocked: condition.tile = {line.Integer(next++), line.Integer(next++)}; break;
    case Kind::CityClaimed:
        condition.world = line.Integer(next++);
        condition.city = line.Integer(next++);
        break;
    case Kind::TutorialChapter:
    case Kind::ObjectiveChapter: condition.chapter = line.Integer(next++); break;
    case Kind::ZonePrice:
    case Kind::AutomaticPrice:
    case Kind::ComingSoon: break;
    }
    return condition;
}

std::vector<MapCondition> ReadChain(const MapLine& line)
{
    // `free` alone gives an empty chain. A line with no arguments at all is rejected by
    // ReadCondition.
    if (line.arguments == std::vector<std::string>{"free"})
        return {};
    size_t next = 0;
    std::vector<MapCondition> chain{ReadCondition(line, next)};
    while (next < line.arguments.size()) {
        // The link is kept on the condition before it. In `price 500 or tutorial 2` the first
        // condition leaves `next` at 2, `or` sets its orNext, and the second condition reads words
        // 3 and 4. A link with nothing after it is rejected.
        chain.back().orNext = line.OneOf(next++, kLinkWords) == 1;
        chain.push_back(ReadCondition(line, next));
    }
    return chain;
}

/// The line without its first word.
MapLine Shifted(MapLine line)
{
    // `prop Bench 2 at 1 0` becomes `Bench 2`. The copy keeps its position, yaw and source, so a
    // later error still points at the line in the map.
    line.name = line.Text(0);
    line.arguments.erase(line.arguments.begin());
    return line;
}

MapLine ReadCallback(const MapLine& line)
{
    if (line.OneOf(0, kCallbackNames) < kCallbacksWithTool)
        line.Enum<ToolType>(1);
    return Shifted(line);
}

/// Three figures at most, and a 5 or a 0 for the third, as a price tag would have it.
uint64_t RoundPrice(double price)
{
    // The step is a 5 in the third figure: 1234 has steps of 50 and becomes 1250. Below 1000 the
    // step is 5, so 87 becomes 85. The logarithm needs a price above 0.
    const double step = std::max(5.0, 5 * std::pow(10.0, std::floor(std::log10(price)) - 2));
    return uint64_t(std::round(price / step) * step);
}

class MapReader {
public:
    void Read(const MapLine& line);
    WorldMap Finish(const MapLine& lastLine);

private:
    void ReadWorldLine(const MapLine& line);
    void ReadDistrict(const MapLine& line);
    void ReadRow(const MapLine& line);
    void BeginTile(const MapLine& line);
    void ReadTileLine(const MapLine& line, MapTile& tile);
    void SetAutomaticPrices();

    char ReadSymbol(const MapLine& line) const;
    /// The tile that the line's first two arguments name.
    MapTile& TileOf(const MapLine& line);

    WorldMap m_map;
    std::map<char, Ground> m_grounds;
    std::map<char, int> m_districts;
    std::vector<int> m_columns;
    // This and the helicopter are kept as whole lines, since the rows with their tiles may come
    // later. Finish looks them up, and an error there still names the right line.
    std::optional<MapLine> m_spawn;
    std::optional<MapLine> m_helicopter;
    // Points into m_map.tiles, which must not grow once a tile is described. Read sees to that:
    // rows are read only while this is empty.
    std::vector<MapTile*> m_described;  ///< In the file's order; lines belong to the last.
};

void MapReader::Read(const MapLine& line)
{
    if (line.name == "tile")
        BeginTile(line);
    else if (m_described.empty())
        ReadWorldLine(line);
    else
        ReadTileLine(line, *m_described.back());
}

void MapReader::ReadWorldLine(const MapLine& line)
{
    if (line.name == "city") {
        m_map.cities.push_back({line.Text(0), line.Enum<CityStyle>(1), line.Integer(2)});
    } else if (line.name == "district") {
        ReadDistrict(line);
    } else if (line.name == "ground") {
        m_grounds[ReadSymbol(line)] = line.Enum<Ground>(1);
    } else if (line.name == "coefficients") {
        m_map.priceCoefForTasks = line.Number(0);
        m_map.priceCoefForTrades = line.Number(1);
        m_map.priceCoefForWarehouse = line.Number(2);
    } else if (line.name == "currencies") {
        m_map.currencies = line.Enums<Currency::Type>();
    } else if (line.name == "spawn") {
        m_spawn = line;
    } else if (line.name == "helicopter") {
        m_helicopter = line;
    } else if (line.name == "columns") {
        m_columns.clear();
        for (size_t column = 0; column < line.arguments.size(); ++column)
            m_columns.push_back(line.Integer(column));
    } else if (line.name == "row") {
        ReadRow(line);
    } else {
        line.Reject("one of city, district, ground, coefficients, currencies, spawn, helicopter, columns, row, tile");
    }
}

void MapReader::ReadDistrict(const MapLine& line)
{
    if (m_map.cities.empty())
        line.Reject("a city before its districts");
    // SetAutomaticPrices divides by this price, and RoundPrice takes its logarithm.
    if (line.Amount(2) == 0)
        line.Reject("a price above 0");
    // The index is the count before the push below. The district belongs to the city read last.
    m_districts[ReadSymbol(line)] = int(m_map.districts.size());
    m_map.districts.push_back({line.Text(1), line.Amount(2), int(m_map.cities.size()) - 1});
}

char MapReader::ReadSymbol(const MapLine& line) const
{
    const std::string& symbol = line.Text(0);
    // Grounds and districts draw on one set of symbols, so a symbol stands for one thing only.
    if (symbol.size() != 1 || m_grounds.contains(symbol[0]) || m_districts.contains(symbol[0]))
        line.Reject("one character that the legend does not use yet");
    return symbol[0];
}

void MapReader::ReadRow(const MapLine& line)
{
    const int y = line.Integer(0);
    // The row's y comes before its cells. With `columns 0 1 2`, the line `row 4 gA .. gB` makes
    // tiles at (0, 4) and (2, 4).
    if (line.arguments.size() != m_columns.size() + 1)
        line.Reject(fmt::format("{} cells, one for each of the columns", m_columns.size()));
    for (size_t column = 0; column < m_columns.size(); ++column) {
        const std::string& cell = line.Text(column + 1);
        if (cell == kWaterCell)
            continue;
        if (cell.size() != 2 || !m_grounds.contains(cell[0]) || !m_districts.contains(cell[1]))
            line.Reject(fmt::format("a ground and a district of the legend in place of \"{}\"", cell));
        const Int2 position{m_columns[column], y};
        // Catches a column listed twice as well as a row given twice. Water cells do not get this
        // far.
        if (m_map.Find(position))
            line.Reject("each row and column once");
        const int district = m_districts[cell[1]];
        m_map.tiles.push_back({.position = position,
                               .ground = m_grounds[cell[0]],
                               .district = district,
                               .city = m_map.districts[size_t(district)].city,
                               .unlock = {{.kind = Kind::AutomaticPrice}}});
    }
}

MapTile& MapReader::TileOf(const MapLine& line)
{
    const auto found = std::ranges::find(m_map.tiles, Int2(line.Integer(0), line.Integer(1)), &MapTile::position);
    if (found == m_map.tiles.end())
        line.Reject("a tile of the grid");
    return *found;
}

void MapReader::BeginTile(const MapLine& line)
{
    MapTile* tile = &TileOf(line);
    if (std::ranges::count(m_described, tile))
        line.Reject("each tile once");
    m_described.push_back(tile);
}

void MapReader::ReadTileLine(const MapLine& line, MapTile& tile)
{
    if (line.name == "unlock") {
        tile.unlock = ReadChain(line);
        // The grid is complete by now, so a condition may name a tile that is described further
        // down.
        for (const MapCondition& condition : tile.unlock) {
            if (condition.kind == Kind::TileUnlocked && !m_map.Find(condition.tile))
                line.Reject("a tile of the grid");
        }
    } else if (line.name == "version") {
        tile.version = line.Integer(0);
        static constexpr std::array<std::string_view, 1> kRelock{"relock"};
        // OneOf rejects a second word other than `relock`, so a misspelt one does not pass as
        // false.
        tile.relock = line.arguments.size() > 1 && line.OneOf(1, kRelock) == 0;
    } else if (line.name == "arrive") {
        tile.spawnOffset = line.position;
    } else if (line.name == "onStart") {
        tile.onStart.push_back(ReadCallback(line));
    } else if (line.name == "onUnlocked") {
        tile.onUnlocked.push_back(ReadCallback(line));
    } else if (line.name == "prop") {
        tile.dressing.push_back(Shifted(line));
    } else {
        tile.features.push_back(line);
    }
}

/// A district's tiles grow dearer by equal factors in the order in which the file describes them.
void MapReader::SetAutomaticPrices()
{
    std::vector<std::vector<MapTile*>> byDistrict(m_map.districts.size());
    for (MapTile* tile : m_described)
        byDistrict[size_t(tile->district)].push_back(tile);
    // Tiles without a `tile` line follow the described ones, in the order of the rows.
    for (MapTile& tile : m_map.tiles) {
        if (!std::ranges::count(m_described, &tile))
            byDistrict[size_t(tile.district)].push_back(&tile);
    }

    for (size_t district = 0; district < byDistrict.size(); ++district) {
        const auto price = double(m_map.districts[district].price);
        const bool isLast = district + 1 == byDistrict.size();
        const double rise = isLast ? kLastDistrictRise : double(m_map.districts[district + 1].price) / price;
        const std::vector<MapTile*>& tiles = byDistrict[district];
        // The exponent stays below 1, so the full rise is left to the next district. Four tiles in
        // a district of 100, with the next at 200, cost 100, 120, 140 and 170.
        for (size_t rank = 0; rank < tiles.size(); ++rank)
            tiles[rank]->automaticPrice = RoundPrice(price * std::pow(rise, double(rank) / double(tiles.size())));
    }
}

WorldMap MapReader::Finish(const MapLine& lastLine)
{
    if (!m_spawn || !m_helicopter)
        lastLine.Reject("a spawn line and a helicopter line before the tiles");
    m_map.spawn = TileOf(*m_spawn).position;
    m_map.helicopter = TileOf(*m_helicopter).position;
    // Starting from a real tile keeps (0, 0) out of the bounds when the map does not reach it.
    m_map.minTile = m_map.maxTile = m_map.spawn;
    for (const MapTile& tile : m_map.tiles) {
        m_map.minTile = glm::min(m_map.minTile, tile.position);
        m_map.maxTile = glm::max(m_map.maxTile, tile.position);
    }
    // Has to come before the move, because it writes through pointers into m_map.
    SetAutomaticPrices();
    return std::move(m_map);
}

}  // namespace

WorldMap WorldMap::Parse(std::string_view text, std::string_view fileName)
{
    MapReader reader;
    // Outlives the loop so that Finish can name the last line; for an empty text it names just the
    // file.
    MapLine line{.source = std::string(fileName)};
    for (int number = 1; !text.empty(); ++number) {
        // Takes the line together with its newline. When none is left, find gives npos and the
        // minimum picks all that remains.
        const size_t length = std::min(text.find('\n'), text.size() - 1) + 1;
        line = MapLine::Parse(text.substr(0, length), fmt::format("{}:{}", fileName, number));
        if (!line.name.empty())
            reader.Read(line);
        text.remove_prefix(length);
    }
    return reader.Finish(line);
}

}  // namespace Quillo::Content
