#pragma once

#include <string>
#include <string_view>

namespace Quillo {

struct SavedDatas;

/// Without white space, the members in their stored order. It fills the lists of the record's dictionaries.
std::string ToJson(SavedDatas& record);

/// Members that the text lacks keep their defaults, and unknown ones are ignored. Throws a DamagedFile.
SavedDatas SavedDatasFromJson(std::string_view json);

}  // namespace Quillo
