/*
 * Works out an expression in four passes: Split() cuts the text into tokens, ResolveSigns()
 * rewrites a minus that has no left operand, ToPostfix() puts operators behind their operands, and
 * Compute() runs the result on a stack. Prepare() does the first three at the first Evaluate()
 * after SetExpression(). A new variable value therefore costs one more Compute() and no parsing.
 * Bad input raises no error; kNoValue marks it and goes into the arithmetic.
 */
#include "game/core/helpers/gres_solver.h"

#include "engine/base/log.h"
#include "game/core/helpers/parse_number.h"

#include <cctype>
#include <cmath>

namespace Quillo {
namespace {

using Tokens = std::vector<GRES_Token>;

constexpr float kNoValue = std::numeric_limits<float>::quiet_NaN();
constexpr std::pair<std::string_view, float> kConstants[] = {
    {"pi", 3.1415927f}, {"halfpi", 1.5707964f}, {"twopi", 6.2831855f}, {"quarterpi", 0.7853982f}, {"e", 2.7182817f}};

bool IsInWord(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '#' || c == '$'; }
bool IsNumber(const GRES_Token& token) { return token.type == TokenType::Integer || token.type == TokenType::Float; }

GRES_Token ReadWord(std::string_view word)
{
    // The rest of the word is ignored, so $x and $y are the same variable.
    if (word.front() == '$')
        return {TokenType::Variable};
    for (const auto& [name, value] : kConstants) {
        if (word == name)
            return {TokenType::Float, 0, value};
    }
    // The value is kept as a float, so 7i / 2i gives 3.5. A lone "i" leaves no digits to parse and
    // ends up as not-a-number below.
    if (const auto whole = ParseNumber<int>(word.substr(0, word.size() - 1)); whole && word.back() == 'i')
        return {TokenType::Integer, 0, float(*whole)};
    return {TokenType::Float, 0, ParseNumber<float>(word).value_or(kNoValue)};
}

Tokens Split(std::string_view text)
{
    Tokens tokens;
    while (!text.empty()) {
        const auto wordLength = size_t(std::ranges::find_if_not(text, IsInWord) - text.begin());
        if (wordLength > 0)
            tokens.push_back(ReadWord(text.substr(0, wordLength)));
        else if (const char c = text.front(); !std::isspace(static_cast<unsigned char>(c)))
            tokens.push_back({c == '(' || c == ')' ? TokenType::Parenthesis : TokenType::Operator, c});
        // A space or a symbol has a word length of 0; at least one character must go, or the loop
        // would not end.
        text.remove_prefix(std::max<size_t>(wordLength, 1));
    }
    // Text without tokens counts as a single 0.
    return tokens.empty() ? Tokens{{TokenType::Integer}} : tokens;
}

/// A minus with nothing on its left negates the number after it, and multiplies anything else by -1.
Tokens ResolveSigns(Tokens tokens)
{
    Tokens resolved;
    for (size_t i = 0; i < tokens.size(); ++i) {
        // Looks at the unchanged list, where a minus already dealt with still stands as an
        // operator. "--2" thus becomes -1 * -2, which is 2.
        const bool lacksLeft = i == 0 || tokens[i - 1].type == TokenType::Operator || tokens[i - 1].symbol == '(';
        if (tokens[i].symbol != '-' || !lacksLeft)
            resolved.push_back(tokens[i]);
        else if (i + 1 < tokens.size() && IsNumber(tokens[i + 1]))
            tokens[i + 1].value *= -1;
        else
            resolved.insert(resolved.end(), {{TokenType::Integer, 0, -1}, {TokenType::Operator, '*'}});
    }
    return resolved;
}

int Precedence(char symbol)
{
    switch (symbol) {
    case '(': return 0;
    case '+':
    case '-': return 1;
    case '*':
    case '/': return 2;
    case '^': return 3;
    case '%': return 4;
    // An unknown symbol binds tightest and gets its not-a-number in Apply().
    default: return 99;
    }
}

/// Empty when the parentheses do not match.
Tokens ToPostfix(const Tokens& tokens)
{
    Tokens output;
    Tokens waiting;
    const auto releaseAbove = [&](int precedence) {
        // An open parenthesis has precedence 0, so it stops the release for every limit used here.
        for (; !waiting.empty() && Precedence(waiting.back().symbol) > precedence; waiting.pop_back())
            output.push_back(waiting.back());
    };
    for (const GRES_Token& token : tokens) {
        if (token.symbol == ')') {
            releaseAbove(0);
            if (waiting.empty())
                return {};
            waiting.pop_back();
        } else if (token.symbol == '(') {
            waiting.push_back(token);
        } else if (token.type == TokenType::Operator) {
            // Releasing equals groups from the left: 8 - 3 - 2 is 3. A ^ leaves an equal one
            // waiting and groups from the right: 2 ^ 3 ^ 2 is 2 ^ 9, or 512.
            releaseAbove(Precedence(token.symbol) - (token.symbol == '^' ? 0 : 1));
            waiting.push_back(token);
        } else {
            output.push_back(token);
        }
    }
    releaseAbove(0);
    // A parenthesis still waiting was never closed. The empty list makes Compute() return
    // not-a-number.
    return waiting.empty() ? output : Tokens();
}

float Apply(char symbol, float left, float right)
{
    switch (symbol) {
    case '+': return left + right;
    case '-': return left - right;
    case '*': return left * right;
    case '/': return left / right;
    case '^': return std::pow(left, right);
    case '%': return std::fmod(left, right);
    default: return kNoValue;
    }
}

// For "2 * ($x + 1) ^ 2" with 2 as the variable, the postfix 2 $ 1 + 2 ^ * leaves 2 3, then 2 9,
// then 18.
float Compute(const Tokens& postfix, float variable)
{
    std::vector<float> values;
    for (const GRES_Token& token : postfix) {
        if (token.type != TokenType::Operator) {
            values.push_back(token.type == TokenType::Variable ? variable : token.value);
            continue;
        }
        // An operator short of operands ends up here, such as the plus of "+3".
        if (values.size() < 2)
            return kNoValue;
        const float right = values.back();
        values.pop_back();
        values.back() = Apply(token.symbol, values.back(), right);
    }
    // Operands with no operator between them, as in "2 3", leave more than one value.
    return values.size() == 1 ? values.front() : kNoValue;
}

void Print(std::string_view stage, const Tokens& tokens)
{
    std::string text;
    for (const GRES_Token& token : tokens)
        text +=
            IsNumber(token) ? fmt::format(" {}", token.value) : fmt::format(" {}", token.symbol ? token.symbol : '$');
    Log::Info("{}:{}", stage, text);
}

}  // namespace

void GRES_Solver::SetExpression(std::string text)
{
    infix = std::move(text);
    ready = false;
}

float GRES_Solver::Evaluate()
{
    if (!std::exchange(ready, true))
        Prepare();
    return lastEvaluation = Compute(postfix, variable);
}

void GRES_Solver::Prepare()
{
    const Tokens tokens = ResolveSigns(Split(infix));
    postfix = ToPostfix(tokens);
    if (debugMode)
        Print("tokens", tokens);
    if (debugMode || printPostfix)
        Print("postfix", postfix);
}

}  // namespace Quillo
