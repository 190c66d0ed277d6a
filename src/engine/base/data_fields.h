#pragma once

#include "engine/base/data.h"

namespace Quillo {

/// Reads the optional members of one record, and rejects any member that was not asked for.
///
///     DataFields(data).Read("price", tool.price).Read("speed", tool.speed).Done();
class DataFields {
public:
    explicit DataFields(Data data) : m_data(std::move(data)) {}

    template <class T>
    DataFields& Read(std::string_view name, T& value)
    {
        m_data.Read(name, value);
        return Skip(name);
    }

    /// For a member that the caller reads by itself.
    DataFields& Skip(std::string_view name)
    {
        m_names.push_back(name);
        return *this;
    }

    void Done() const { m_data.AllowOnly(m_names); }

private:
    Data m_data;
    std::vector<std::string_view> m_names;
};

}  // namespace Quillo
