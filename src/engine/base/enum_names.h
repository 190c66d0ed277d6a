#pragma once

#include "engine/base/containers.h"

#include <span>
#include <string_view>

namespace Quillo {

/// An enumeration that counts from 0 and lists its names: `constexpr const auto& NamesOf(E)` in its namespace.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { std::span<const std::string_view>(NamesOf(value)); };

/// False for a number that has no name, as a damaged or newer file may hold.
template <NamedEnum E>
constexpr bool IsKnown(E value)
{
    return HasIndex(NamesOf(value), int(value));
}

/// Empty for an unknown value.
template <NamedEnum E>
constexpr std::string_view NameOf(E value)
{
    return IsKnown(value) ? NamesOf(value)[size_t(value)] : std::string_view();
}

template <NamedEnum E>
std::vector<E> ValuesOf()
{
    std::vector<E> values;
    values.reserve(NamesOf(E()).size());
    for (size_t i = 0; i < NamesOf(E()).size(); ++i)
        values.push_back(E(i));
    return values;
}

/// Data files give such a value by its name.
template <class Source, NamedEnum E>
void FromData(const Source& data, E& value)
{
    value = E(data.OneOf(NamesOf(value)));
}

}  // namespace Quillo
