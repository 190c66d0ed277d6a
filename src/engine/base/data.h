#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quillo {

/// A place in an authored JSON file. Whatever is missing or of the wrong kind throws a FatalError with the file's
/// name, the place and what was expected, so a reader needs no error handling of its own.
///
///     const Data tool = Data::Load("data/tools.json")["crowbar"];
///     const float price = tool["price"].As<float>();
///     tool.Read("speed", m_speed);  // optional: keeps its default when absent
///
/// A type of one's own becomes readable through `void FromData(const Data&, T&)` in its namespace.
class Data {
public:
    static Data Load(std::string_view assetName);
    static Data Parse(std::string_view text, std::string_view fileName);

    Data operator[](std::string_view member) const;
    std::optional<Data> Find(std::string_view member) const;
    std::vector<Data> Items() const;
    /// In the file's order.
    std::vector<std::pair<std::string, Data>> Members() const;

    bool IsText() const;
    bool IsNumber() const;
    bool IsList() const;
    bool IsObject() const;

    template <class T>
    T As() const
    {
        T value{};
        FromData(*this, value);
        return value;
    }

    template <class T>
    void Read(std::string_view member, T& value) const
    {
        if (const std::optional<Data> found = Find(member))
            FromData(*found, value);
    }

    /// The position of this text among `names`: how enumerations are read.
    size_t OneOf(std::span<const std::string_view> names) const;

    /// Catches misspelt members: rejects any that is not among `names`.
    void AllowOnly(std::span<const std::string_view> names) const;
    void AllowOnly(std::initializer_list<std::string_view> names) const { AllowOnly(std::span(names)); }

    /// A copy with the value at a dotted path ("ads.enableAds") replaced by the given JSON text.
    Data With(std::string_view path, std::string_view json) const;

    /// Stops with "<file>: <place>: expected <expected>".
    [[noreturn]] void Reject(std::string_view expected) const;

private:
    struct Document;

    Data(std::shared_ptr<const Document> document, const void* node) : m_document(std::move(document)), m_node(node) {}

    friend void FromData(const Data& data, bool& value);
    friend void FromData(const Data& data, int& value);
    friend void FromData(const Data& data, uint64_t& value);
    friend void FromData(const Data& data, float& value);
    friend void FromData(const Data& data, std::string& value);

    std::shared_ptr<const Document> m_document;
    const void* m_node;  ///< Opaque, to keep the JSON library out of every reader's build.
};

void FromData(const Data& data, Vec2& value);   ///< [x, y]
void FromData(const Data& data, Vec3& value);   ///< [x, y, z]
void FromData(const Data& data, Int2& value);   ///< [x, y]
void FromData(const Data& data, Color& value);  ///< "#RRGGBB" or "#RRGGBBAA"

template <class T>
void FromData(const Data& data, std::vector<T>& values)
{
    values.clear();
    for (const Data& item : data.Items())
        values.push_back(item.As<T>());
}

template <class T>
void FromData(const Data& data, std::optional<T>& value)
{
    value = data.As<T>();
}

}  // namespace Quillo
