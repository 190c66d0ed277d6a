#pragma once

#include "content/people/figure.h"
#include "engine/render/mesh.h"

#include <string_view>

namespace Quillo {
class Animator;
class Object;
}  // namespace Quillo

namespace Quillo::Content {

/// A figure modelled on the skeleton "person", 1.8 tall and facing +z. Make it once for all who look alike.
struct PersonModel {
    explicit PersonModel(const Figure& figure);

    MeshRef mesh;
    float shoulderX = 0;
};

/// Gives `body` the skinned mesh, an Animator with that controller, and an object for each bone: "Hips", "Spine",
/// "Head", "RightHand", "LeftFoot" and the rest of assets/clips/person.skeleton. A hand's object is the middle of its
/// fist, with the arm above it (+y) and the thumb ahead (+z).
Animator& AddPerson(Object& body, const PersonModel& model, std::string_view controller = "person");

// Things to put on and take off: meshes for a child of "Head".

MeshRef HatMesh(const Worn<Hat>& hat);
MeshRef MaskMesh(const Worn<Mask>& mask);

}  // namespace Quillo::Content
