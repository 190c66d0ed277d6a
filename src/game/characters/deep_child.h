#pragma once

#include <string_view>

namespace Quillo {
class Transform;
}

/// Finds a named part of a model, active or not. Null when there is none.
namespace Quillo::TransformDeepChildExtension {

/// The nearest to `root`, which may be `root` itself.
Transform* FindDeepChild(Transform& root, std::string_view name);
/// The first descendant, depth first.
Transform* FindDeeperChild(const Transform& root, std::string_view name);

}  // namespace Quillo::TransformDeepChildExtension
