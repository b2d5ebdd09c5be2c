/*
 * Evaluate turns a text into a Node in one pass, with no syntax tree between. A lone name is
 * looked up in the Scope at once; other texts go to an Evaluator, whose `rest_` is the part not
 * yet read. Its methods call one another from the loosest binding to the tightest: `or`, `and`,
 * comparisons, sums, products, signs, members, then names, numbers and calls. Mistakes are
 * reported through `where`.
 */
#include "engine/content/expression.hpp"

#include <charconv>

#include "engine/content/codec.hpp"
#include "engine/core/text.hpp"

namespace engine::content {
namespace {

// Digits and underscores count too, so `x2` is one word. The cast is needed because isalnum is
// undefined for negative values.
bool IsLetter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Made for one call of All, which uses up `rest_`. It holds views and references, so the text, the
// scope and the node must outlive it.
class Evaluator {
public:
    Evaluator(std::string_view text, const Scope& scope, const Node& where)
        : whole_(text), rest_(text), scope_(scope), where_(where) {}

    Node All() {
        const Node value = Either();
        if (!Trim(rest_).empty()) Fail("an operator");
        return value;
    }

private:
    using Arithmetic = double (*)(double, double);

    [[noreturn]] void Fail(std::string_view expected) const {
        where_.Fail(fmt::format("expected {} at '{}' in '{}'", expected, rest_, whole_));
    }
    double Number(const Node& value) const { return ReadAs<double>(value.At(where_.Where())); }
    Node Truth(bool value) const { return Write(value).At(where_.Where()); }
    Node Result(double number) const {
        // Catches what the arithmetic lets through: `1 / 0` is infinite and `sqrt(-1)` is not a
        // number.
        if (!std::isfinite(number)) where_.Fail(fmt::format("'{}' is not a finite number", whole_));
        return NumberNode(number, where_.Where());
    }

    bool Take(std::string_view token) {
        while (!rest_.empty() && IsSpace(rest_[0])) rest_.remove_prefix(1);
        if (rest_.empty() || rest_[0] != token[0] || !rest_.starts_with(token)) return false;
        // A word must end where the token ends; otherwise `or` would be taken from the front of
        // `order`.
        if (IsLetter(token[0]) && rest_.size() > token.size() && IsLetter(rest_[token.size()])) return false;
        rest_.remove_prefix(token.size());
        return true;
    }
    void Expect(std::string_view token) {
        if (!Take(token)) Fail(token);
    }
    std::string_view Word() {
        // Skips no spaces itself, so the name must stand right here: `size. x` fails.
        const std::string_view word = rest_.substr(0, std::ranges::find_if_not(rest_, IsLetter) - rest_.begin());
        if (word.empty()) Fail("a name or a number");
        rest_.remove_prefix(word.size());
        return word;
    }

    // The right side is parsed before the left is tested. The other way round, `||` would skip the
    // parsing when the left is true and leave that text unread. Both does the same for `and`.
    Node Either() {
        Node value = Both();
        while (Take("or")) value = Truth(IsTrue(Both()) || IsTrue(value));
        return value;
    }
    Node Both() {
        Node value = Comparison();
        while (Take("and")) value = Truth(IsTrue(Comparison()) && IsTrue(value));
        return value;
    }
    Node Comparison() {
        // `not` covers a whole comparison: `not a == b` is `not (a == b)`. Comparisons do not
        // chain, so `1 < 2 < 3` stops at the second `<` and is refused.
        if (Take("not")) return Truth(!IsTrue(Comparison()));
        const Node left = Sum();
        if (Take("==")) return Truth(Equal(left, Sum()));
        if (Take("!=")) return Truth(!Equal(left, Sum()));
        // The longer tokens are tried first, as `<` would match the front of `<=` and leave the
        // `=` behind.
        if (Take("<=")) return Truth(Number(left) <= Number(Sum()));
        if (Take(">=")) return Truth(Number(left) >= Number(Sum()));
        if (Take("<")) return Truth(Number(left) < Number(Sum()));
        if (Take(">")) return Truth(Number(left) > Number(Sum()));
        return left;
    }
    static bool Equal(const Node& a, const Node& b) {
        if (!a.IsScalar() || !b.IsScalar()) return a.IsNull() && b.IsNull();
        // Numbers compare by value, so `1.0` equals `1`. A number on the left never equals a text
        // that is not one.
        const auto number = ParseFloat(a.AsText());
        return number ? number == ParseFloat(b.AsText()) : a.AsText() == b.AsText();
    }
    Node Sum() {
        for (Node value = Product();;) {
            if (Take("+"))
                value = Apply(value, Product(), [](double a, double b) { return a + b; });
            else if (Take("-"))
                value = Apply(value, Product(), [](double a, double b) { return a - b; });
            else
                return value;
        }
    }
    // `%` rounds the quotient down, so the result takes the divisor's sign: `-1 % 4` is -1 - (-1 *
    // 4) = 3.
    Node Product() {
        for (Node value = Signed();;) {
            if (Take("*"))
                value = Apply(value, Signed(), [](double a, double b) { return a * b; });
            else if (Take("/"))
                value = Apply(value, Signed(), [](double a, double b) { return a / b; });
            else if (Take("%"))
                value = Apply(value, Signed(), [](double a, double b) { return a - std::floor(a / b) * b; });
            else
                return value;
        }
    }
    // Lists are worked on item by item.
    Node Apply(const Node& a, const Node& b, Arithmetic operation) const {
        // A lone number pairs with each item of a list: 2 times a list of 1 and 3 gives 2 and 6.
        // With two lists the left one sets the length, and Item fails when the right one runs out.
        if (!a.IsList() && !b.IsList()) return Result(operation(Number(a), Number(b)));
        std::vector<Node> items;
        for (std::size_t i = 0; i < (a.IsList() ? a : b).Items().size(); ++i)
            items.push_back(Apply(a.IsList() ? Item(a, i) : a, b.IsList() ? Item(b, i) : b, operation));
        return Node::List(std::move(items), where_.Where());
    }
    Node Signed() {
        // Never counted down, so it limits the operands and minus signs of the whole text, not
        // just the nesting: `1 - -2` counts three.
        if (++depth_ > 500) Fail("something shorter");
        // Subtracting from zero through Apply negates a list item by item. The operand includes
        // its members, so `-size.x` negates `size.x`.
        if (Take("-")) return Apply(Result(0), Signed(), [](double a, double b) { return a - b; });
        for (Node value = Atom();;) {
            if (Take(".")) {
                value = Member(value, Word());
            } else if (Take("[")) {
                const Node index = Either();
                value = value.IsMap() ? Member(value, index.AsText()) : Item(value, Number(index));
                Expect("]");
            } else {
                return value;
            }
        }
    }
    Node Item(const Node& list, double index) const {
        // Tested before the cast, since converting a double that does not fit would be undefined.
        // Fractions are cut off: 1.9 gives item 1.
        if (!list.IsList() || index < 0 || index >= list.Items().size())
            where_.Fail(fmt::format("there is no item {} in '{}'", index, whole_));
        return list.Items()[static_cast<std::size_t>(index)];
    }
    // A map gives nothing for a key it lacks, so that optional members can be tested.
    Node Member(const Node& value, std::string_view name) const {
        if (value.IsMap()) return value.Find(name) ? *value.Find(name) : Node().At(where_.Where());
        // The position in the string is the item's index, so `z` is 2. The length is tested as
        // well because find also accepts `xy`, at 0.
        const auto axis = std::string_view("xyzw").find(name);
        if (name.size() != 1 || axis == name.npos) Fail("x, y, z or w");
        // A single value stands for a vector with equal parts, so `size.y` of 3 is 3.
        return value.IsScalar() ? value : Item(value, axis);
    }

    Node Atom() {
        if (Take("(")) {
            const Node value = Either();
            Expect(")");
            return value;
        }
        if (Take("'")) {
            // There are no escapes: the text runs to the next quote. Without one it takes all that
            // is left, and Expect fails.
            const std::string_view text = rest_.substr(0, rest_.find('\''));
            rest_.remove_prefix(text.size());
            Expect("'");
            return Node::Scalar(std::string(text), true, where_.Where());
        }
        if (!rest_.empty() && (std::isdigit(static_cast<unsigned char>(rest_[0])) || rest_[0] == '.')) {
            double number = 0;
            rest_.remove_prefix(std::from_chars(rest_.data(), rest_.data() + rest_.size(), number).ptr - rest_.data());
            return Result(number);
        }
        Take("$");
        const std::string_view name = Word();
        return Take("(") ? Call(name) : Lookup(name);
    }
    Node Lookup(std::string_view name) const {
        if (const Node* value = scope_.Find(name)) return *value;
        if (name == "true" || name == "false") return Truth(name == "true");
        std::vector<std::string> known;
        for (const Scope* scope = &scope_; scope; scope = scope->outer)
            for (const auto& entry : scope->values) known.push_back(entry.key);
        where_.FailUnknown("parameter", name, known);
    }
    Node Call(std::string_view name) {
        std::vector<Node> arguments;
        if (!Take(")")) {
            do arguments.push_back(Either());
            while (Take(","));
            Expect(")");
        }
        const auto argument = [&](std::size_t index) {
            if (index >= arguments.size()) Fail("another argument");
            return Number(arguments[index]);
        };
        // Angles are in degrees. The rounding in NumberNode removes the small error of the
        // conversion, so `sin(180)` is 0.
        if (name == "sin") return Result(std::sin(glm::radians(argument(0))));
        if (name == "cos") return Result(std::cos(glm::radians(argument(0))));
        if (name == "abs") return Result(std::abs(argument(0)));
        if (name == "sqrt") return Result(std::sqrt(argument(0)));
        if (name == "floor") return Result(std::floor(argument(0)));
        if (name == "round") return Result(std::round(argument(0)));
        if (name == "min") return Result(std::min(argument(0), argument(1)));
        if (name == "max") return Result(std::max(argument(0), argument(1)));
        if (name == "len" && arguments.size() == 1) return Result(arguments[0].Items().size());
        // `rand` needs a scope whose `random` is set. With two arguments the random value is the
        // share of the way between them: 2, 6 and a value of 0.25 give 3.
        if (name == "rand" && arguments.empty()) return Result(scope_.random->Value());
        if (name == "rand") return Result(std::lerp(argument(0), argument(1), scope_.random->Value()));
        where_.FailUnknown("function", name,
                           {"sin", "cos", "abs", "sqrt", "floor", "round", "min", "max", "len", "rand"});
    }

    std::string_view whole_, rest_;
    const Scope& scope_;
    const Node& where_;
    int depth_ = 0;
};

}  // namespace

const Node* Scope::Find(std::string_view name) const {
    // Goes backwards so that the latest of several entries with one key wins. Outer scopes come
    // last, so inner names hide outer ones.
    for (auto entry = values.rbegin(); entry != values.rend(); ++entry)
        if (entry->key == name) return &entry->value;
    return outer ? outer->Find(name) : nullptr;
}

Node Evaluate(std::string_view text, const Scope& scope, const Node& where) {
    // Most expressions name one parameter; they need no parsing.
    std::string_view name = Trim(text);
    if (name.starts_with('$')) name.remove_prefix(1);
    const bool plainName = !name.empty() && !std::isdigit(static_cast<unsigned char>(name[0])) &&
                           std::ranges::all_of(name, IsLetter) && name != "not" && name != "and" && name != "or";
    if (plainName)
        if (const Node* value = scope.Find(name)) return *value;
    // A name that the scope lacks gets here too: it may be `true` or `false`, and if not, Lookup
    // lists the known names.
    return Evaluator(text, scope, where).All();
}

bool IsTrue(const Node& value) {
    // Compares text, not numbers. Computed values work because NumberNode writes zero as `0`.
    if (value.IsScalar()) return !value.AsText().empty() && value.AsText() != "false" && value.AsText() != "0";
    return value.IsMap() || !value.Items().empty();
}

Node NumberNode(double number, Node::Place place) {
    // Six decimals hide binary errors: 0.1 + 0.2 is written as 0.3. Adding 0.0 turns negative zero
    // into zero.
    const double rounded = std::round(number * 1e6) / 1e6 + 0.0;
    // Most are counts and indices, written as the general form would write them at a fraction of its cost.
    if (std::abs(rounded) < 1e15 && rounded == std::trunc(rounded)) {
        std::array<char, 24> digits;
        const auto end =
            std::to_chars(digits.data(), digits.data() + digits.size(), static_cast<long long>(rounded)).ptr;
        return Node::Scalar(std::string(digits.data(), end), false, place);
    }
    return Node::Scalar(fmt::format("{}", rounded), false, place);
}

}  // namespace engine::content
