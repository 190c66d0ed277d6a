#pragma once

#include "content/city/city_theme.h"
#include "content/kit/model.h"
#include "content/kit/palette.h"

namespace Quillo::Content {

/// Paint lies on the ground in coats this far apart, all of them below the marks of stations and pads.
inline constexpr float kCoat = 0.003f;

/// A piece of scenery in the making. It stands on its origin and faces the camera (-z).
class Prop : public Model {
public:
    struct Obstacle {
        Bounds bounds;
        bool isRound = false;
    };

    explicit Prop(const CityTheme& cityTheme) : theme(cityTheme) {}

    const CityTheme& theme;
    int variant = 0;   ///< Zero or more; picks colours and details.
    std::string text;  ///< For its sign, if it has one.

    Color Wall() const { return theme.Wall(variant); }
    Color Accent(int offset = 0) const { return theme.Accent(variant + offset); }
    bool IsIn(CityStyle style) const { return theme.style == style; }

    /// Nobody can walk through a box of that size, standing at (x, z).
    void Solid(Vec3 size, Vec2 place = {});
    /// As Solid(), for a trunk or a pole that people slide round.
    void Post(float radius, Vec2 place = {});
    const std::vector<Obstacle>& Obstacles() const { return m_obstacles; }

private:
    std::vector<Obstacle> m_obstacles;
};

struct PropKind {
    std::string_view name;
    void (*build)(Prop&);
};

// The catalogue's chapters.
std::span<const PropKind> Buildings();
std::span<const PropKind> StreetFurniture();
std::span<const PropKind> YardProps();
std::span<const PropKind> Plants();
std::span<const PropKind> LeisureProps();
std::span<const PropKind> Vehicles();
std::span<const PropKind> BrokelinLandmarks();
std::span<const PropKind> NewVorkLandmarks();
std::span<const PropKind> LasVagosLandmarks();
std::span<const PropKind> MiamiVisityLandmarks();

/// The prop that a map's line asks for: `prop NAME [VARIANT] ["SIGN"]`. Each is modelled once.
const Prop& PropOf(const MapLine& line, CityStyle style);
/// Rejects a line that PropOf() would, without modelling anything.
void CheckProp(const MapLine& line);

/// The same number in 0..1 for the same two numbers, for scenery that must not disturb the game's generator.
float Scatter(int seed, int index);

}  // namespace Quillo::Content
