#pragma once

#include <limits>
#include <string>
#include <vector>

namespace Quillo {

enum class TokenType { Operator, Parenthesis, Integer, Float, Variable };

struct GRES_Token {
    TokenType type;
    char symbol = 0;  ///< Of an operator or a parenthesis.
    float value = 0;
};

/// Works out an arithmetic expression with one variable: "2 * ($x + 1) ^ 2".
///
/// It knows + and -, then * and /, then ^, then %, from the loosest to the tightest; parentheses; integers written
/// as "3i"; and the constants pi, halfpi, twopi, quarterpi and e. What is not one value gives not-a-number.
class GRES_Solver {
public:
    bool debugMode = false;  ///< Logs each stage.
    bool printPostfix = false;

    void SetExpression(std::string text);
    void SetVariable(float value) { variable = value; }
    float Evaluate();
    float LastEvaluation() const { return lastEvaluation; }

private:
    void Prepare();

    std::string infix;
    std::vector<GRES_Token> postfix;
    float variable = 0;
    bool ready = false;
    float lastEvaluation = std::numeric_limits<float>::quiet_NaN();
};

}  // namespace Quillo
