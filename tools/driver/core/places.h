#pragma once

#include "driver/core/command.h"
#include "engine/scene/object.h"

namespace Quillo::Drive {

/// A kind of thing that the `world` command lists: every active component of one class. One line in
/// commands/world.cpp adds it, with a function for any members beyond `kind`, `tile` and `position`:
///
///     const PlaceKind<TradeBehaviour> kTraders("trader");
///     const PlaceKind<CurrencyTileUnlocker> kPads("pad", DescribePad);
class Places {
public:
    /// Kind by kind, in the order of the scene.
    static Json All();
    /// Its `tile` and `position`.
    static Json Whereabouts(const Transform& transform);

protected:
    explicit Places(std::function<void(Json& list)> append);
};

template <class T>
class PlaceKind : Places {
public:
    explicit PlaceKind(std::string_view kind, Json (*describe)(T&) = nullptr)
        : Places([=](Json& list) {
              for (T* found : FindAllInScene<T>()) {
                  Json place{{"kind", kind}};
                  place.update(Whereabouts(found->GetTransform()));
                  if (describe)
                      place.update(describe(*found));
                  list.push_back(std::move(place));
              }
          })
    {
    }
};

}  // namespace Quillo::Drive
