#pragma once

#include "engine/base/enum_names.h"
#include "engine/base/math.h"

#include <string>
#include <vector>

namespace Quillo::Content {

/// One line of a world's map: `name arguments... [at X Z] [yaw DEGREES]`. An argument in double quotes may hold blanks.
/// An argument that is missing or of the wrong kind throws a FatalError with the file, the line and what was expected.
struct MapLine {
    std::string name;
    std::vector<std::string> arguments;
    Vec3 position{};  ///< From the centre of the tile, on the ground.
    float yaw = 0;
    std::string source;  ///< "worlds/east_coast.txt:12".

    /// The name is empty for a blank line or a comment.
    static MapLine Parse(std::string_view text, std::string source);

    const std::string& Text(size_t index) const;
    float Number(size_t index) const;
    int Integer(size_t index) const;
    /// Zero or more.
    uint64_t Amount(size_t index) const;
    /// The position of the argument among `names`.
    size_t OneOf(size_t index, std::span<const std::string_view> names) const;
    /// Whether any argument is that word.
    bool Has(std::string_view word) const;

    template <NamedEnum E>
    E Enum(size_t index) const
    {
        return E(OneOf(index, NamesOf(E())));
    }

    /// All the arguments from `first` on.
    template <NamedEnum E>
    std::vector<E> Enums(size_t first = 0) const
    {
        std::vector<E> values;
        for (size_t index = first; index < arguments.size(); ++index)
            values.push_back(Enum<E>(index));
        return values;
    }

    /// Stops with "<file>:<line>: expected <expected>".
    [[noreturn]] void Reject(std::string_view expected) const;
};

}  // namespace Quillo::Content
