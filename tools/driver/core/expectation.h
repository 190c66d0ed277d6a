#pragma once

#include "driver/core/command.h"

#include <map>
#include <optional>

namespace Quillo::Drive {

/// The value at a JSON pointer, if there is one. In a list, the step "name=Play" is the first item with that member.
const Json* FindAt(const Json& root, std::string_view pointer);

/// A claim about an answer: `POINTER [size] [RELATION] VALUE`, or `POINTER absent`.
class Expectation {
public:
    /// Takes all the words. In the value, "$name" stands for one of `remembered`, also in a sum of numbers
    /// ("$cash+50") and inside a quoted text ("+$prize").
    Expectation(Arguments& words, const std::map<std::string, Json>& remembered);

    /// Says how the answer falls short; none if the claim holds.
    std::optional<std::string> Complaint(const Json& answer) const;

private:
    bool HoldsFor(const Json& found) const;

    std::string m_pointer;
    bool m_isOfSize = false;
    std::string_view m_relation = "==";
    Json m_value;
};

}  // namespace Quillo::Drive
