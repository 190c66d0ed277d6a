#pragma once

#include "content/kit/model.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"

namespace Quillo {
class Vehicle;
}

namespace Quillo::Content {

/// The clips of assets/clips/riding.clips, which tell where a saddle and footrests belong.
enum class RidePose { Upright, Crouched, LaidBack };

/// Something to ride, modelled on the ground round its rider and facing +z. It may have any number of wheels.
struct VehicleDesign {
    struct Wheel {
        Vec3 center;
        bool steers = false;
        float width = 1;  ///< Stretches the model along its axle.
    };

    Model body;
    Model steering;  ///< What turns with the grips: a fork and its handlebar.
    Vec3 steeringPivot;
    Vec3 rightGrip;  ///< The left one mirrors it.
    Model wheel;     ///< Round the origin, with its axle along x.
    float wheelRadius = 0.3f;
    std::vector<Wheel> wheels;
    Vec3 exhaust;

    RidePose pose = RidePose::Upright;
    float lean = 24;              ///< Degrees, into a bend.
    float steeringAngle = 24;     ///< Degrees.
    Vec2 motorPitch{0.8f, 1.5f};  ///< At rest, and at top speed.
    bool allowStacking = true;
};

using VehicleMaker = VehicleDesign (*)();

/// The design is made when it is first ridden.
Template<Vehicle> VehicleTemplate(std::string name, VehicleMaker make);

/// All of it in one piece, to be parked or pictured.
Model WholeVehicle(const VehicleDesign& design);
Sprite PortraitOf(const std::string& name, VehicleMaker make);

}  // namespace Quillo::Content
