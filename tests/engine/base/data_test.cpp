/*
 * Reads JSON held in memory and checks the values, the defaults, and the wording of complaints,
 * which name the file and the path of the member at fault.
 */
#include "engine/base/check.h"
#include "engine/base/data.h"

#include <gtest/gtest.h>

namespace Quillo {
namespace {

constexpr auto kShop = R"({"items": [{"price": 3, "tint": "#FF000080"}, {"price": 5000000000, "at": [1, 2]}]})";

TEST(Data, ReadsValuesAndKeepsDefaults)
{
    // The replacement is given as text but read back as the number 4, in place of the 3 in kShop.
    const Data item = Data::Parse(kShop, "shop.json").With("items.0.price", "4")["items"].Items()[0];
    float weight = 7;
    item.Read("weight", weight);
    EXPECT_EQ(weight, 7);
    EXPECT_EQ(item["price"].As<int>(), 4);
    EXPECT_EQ(item["tint"].As<Color>(), Color::Hex(0xFF0000, 128.0f / 255));
}

TEST(Data, AComplaintNamesTheFileThePlaceAndWhatWasExpected)
{
    const Data item = Data::Parse(kShop, "shop.json")["items"].Items()[1];
    const std::pair<std::function<void()>, std::string_view> cases[] = {
        {[&] { item["name"]; }, "shop.json: /items/1: expected a member \"name\""},
        {[&] { item["price"].As<int>(); }, "shop.json: /items/1/price: expected a whole number of 32 bits"},
        {[&] { item["at"].As<Vec3>(); }, "shop.json: /items/1/at: expected a list of 3 numbers"},
        {[&] { item.AllowOnly({"price"}); }, "shop.json: /items/1/at: expected a member named one of price"},
        {[] { Data::Parse("{\n  oops", "bad.json"); }, "bad.json: parse error at line 2"},
        {[] { Data::Load("data/absent.json"); }, "data/absent.json: this asset is missing"},
    };
    for (const auto& [read, message] : cases) {
        try {
            read();
            // Reached only if the read did not throw, so a missing complaint fails the test
            // instead of passing unnoticed.
            ADD_FAILURE() << "no complaint for " << message;
        } catch (const FatalError& error) {
            // The expected text may be any part of the message, which leaves the rest of it free
            // to change.
            EXPECT_NE(std::string_view(error.what()).find(message), std::string_view::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace Quillo
