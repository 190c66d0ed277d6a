#pragma once

#include "driver/core/arguments.h"

#include <nlohmann/json.hpp>

namespace Quillo::Drive {

class Driver;

using Json = nlohmann::ordered_json;

/// A command of the driver. One line in its own source file adds it:
///
///     const Command kWait("wait SECONDS", Wait);
class Command {
public:
    /// Takes its arguments and returns the members of its answer, if it has any. Fails with a CommandError.
    using Function = Json (*)(Driver& driver, Arguments& arguments);

    /// The first word of `usage` is the command's name.
    Command(std::string_view usage, Function function);

    /// Runs the command that the first word names.
    static Json Run(Driver& driver, Arguments words);

    /// In alphabetical order.
    static std::vector<std::string_view> Usages();

private:
    std::string_view m_usage;
    Function m_function;
};

}  // namespace Quillo::Drive
