/*
 * Rewrites a parsed content tree into a plain one, with expressions evaluated, repeated items
 * copied out, conditions settled and templates merged in. Expand picks the handler by the kind of
 * node, and the handlers call it again for their parts. A Scope travels down with them, carrying
 * the named values and a pointer to the random stream. Since that stream is shared, the order in
 * which nodes are expanded decides which random values they get.
 */
#include "engine/content/expand.hpp"

#include "engine/content/declare.hpp"
#include "engine/content/expression.hpp"
#include "engine/content/index.hpp"
#include "engine/content/library.hpp"
#include "engine/content/merge.hpp"

namespace engine::content {
namespace {

constexpr int kDeepestUse = 40, kMostCopies = 100'000;

struct Repeat {
    // Kept as nodes because their shape matters: a single count makes a row, a list of counts
    // makes a grid.
    Node count, step;
    bool center = false;
    float ring = 0, from = 0, to = 360;
};
// The order counts: a bare value goes to the first field, so `repeat: 5` is a count of 5.
RECORD(Repeat, count, step, center, ring, from, to);

struct Scatter {
    int count = 1;
    Vec3 area;
    Vec2 ring;
    float from = 0, to = 360;
    int seed = 1;
};
RECORD(Scatter, count, area, ring, from, to, seed);

// One copy of a repeated item.
struct Copy {
    // Names that expressions inside this copy can use, such as `ix` or `angle`.
    std::vector<Node::Entry> values;
    // Left unset, the item's own `at` stays exactly as written; the same goes for `heading` and
    // `rotate`.
    std::optional<Vec3> offset;
    std::optional<float> heading;
    bool flat = false;  // its `at` has two numbers
};

Node Expand(const Node& node, const Scope& scope);

// One, two or three numbers; `fill` for the rest.
Vec3 Padded(const Node& node, float fill) {
    // With a fill of 1, the number 4 becomes (4, 1, 1). The size check must come before the copy,
    // which writes straight into x, y and z.
    const auto numbers = node.IsScalar() ? std::vector{ReadAs<float>(node)} : ReadAs<std::vector<float>>(node);
    if (numbers.size() > 3) node.FailExpected("at most three numbers");
    Vec3 vector(fill);
    std::ranges::copy(numbers, &vector.x);
    return vector;
}

// Takes a double so that a product too large for an int can still be checked before it is
// converted.
int CheckedCount(double count, const Node& where) {
    if (count < 0 || count > kMostCopies) where.Fail(fmt::format("the count must lie between 0 and {}", kMostCopies));
    return static_cast<int>(count);
}

std::vector<Copy> RepeatedCopies(const Node& node, const Node* each) {
    const auto repeat = ReadAs<Repeat>(node);
    // Without a count, `each` makes one row with a copy for every item of its list.
    const Vec3 counts = each && repeat.count.IsNull() ? Vec3(each->Items().size(), 1, 1) : Padded(repeat.count, 1);
    const int across = CheckedCount(counts.x, node), up = CheckedCount(counts.y, node);
    // The leading 1.0 makes this a product of doubles, as three counts within the limit could
    // still overflow an int. A zero on any axis gives no copies, so the divisions by `across` and
    // `up` below are not reached.
    const int all = CheckedCount(1.0 * across * up * CheckedCount(counts.z, node), node);
    const int count = each ? std::min<int>(all, each->Items().size()) : all;
    const float arc = repeat.to - repeat.from;
    std::vector<Copy> copies(count);
    for (int i = 0; i < count; ++i) {
        Copy& copy = copies[i];
        // Fills x first, then y, then z: with counts of 3 by 2, copy 4 lands in cell (1, 1, 0).
        const Vec3 cell(i % across, i / across % up, i / across / up);
        copy.values = {{"ix", NumberNode(cell.x)}, {"iy", NumberNode(cell.y)}, {"iz", NumberNode(cell.z)}};
        if (each) copy.values.push_back({"item", each->Items()[i]});
        if (!repeat.step.IsNull()) {
            const bool isGrid = repeat.count.IsList();
            // In a row the index multiplies each axis of the step; in a grid each axis has its own
            // index. Centring subtracts half the last index: three copies with a step of 2 stand
            // at -2, 0 and 2.
            const Vec3 steps = isGrid ? cell : Vec3(i), last = isGrid ? counts - 1.0f : Vec3(count - 1);
            copy.offset = Padded(repeat.step, 0) * (repeat.center ? steps - last / 2.0f : steps);
            copy.flat = repeat.step.IsList() && repeat.step.Items().size() == 2;
        }
        if (node.Find("ring")) {
            // On a full circle the last copy must not land on the first, so four copies stand at
            // 0, 90, 180 and 270. On a shorter arc both ends are used: four copies from 0 to 90
            // stand at 0, 30, 60 and 90.
            copy.heading = repeat.from + arc * i / (std::abs(arc) >= 360 ? count : std::max(count - 1, 1));
            copy.offset = copy.offset.value_or(kZero) + Euler(0, *copy.heading, 0) * kForward * repeat.ring;
            copy.values.push_back({"angle", NumberNode(*copy.heading)});
        }
    }
    return copies;
}

std::vector<Copy> ScatteredCopies(const Node& node, RandomStream& random, bool turned) {
    const auto scatter = ReadAs<Scatter>(node);
    // Seeded from the item alone, so the layout does not depend on what was drawn before it.
    // Changing the count changes the whole layout, not just its end. The caller keeps the stream
    // for random choices inside the copies.
    random = RandomStream(scatter.seed * 7919ull + scatter.count);
    std::vector<Copy> copies(CheckedCount(scatter.count, node));
    for (std::size_t i = 0; i < copies.size(); ++i) {
        // Each takes its own slice of the ring, so that there are no bald patches.
        const float angle = Lerp(scatter.from, scatter.to, (i + random.Value()) / copies.size());
        const Vec3 inRing = Euler(0, angle, 0) * kForward * random.Range(scatter.ring.x, scatter.ring.y);
        // The braces fix the order of the three draws from left to right, which keeps the layout
        // the same for a given seed.
        copies[i].offset = inRing + scatter.area * (Vec3{random.Value(), random.Value(), random.Value()} - 0.5f);
        copies[i].values = {{"angle", NumberNode(angle)}};
        if (turned) copies[i].heading = random.Range(0.0f, 360.0f);
    }
    return copies;
}

// Adds the copy's offset and heading to the item's own `at` and `rotate`, so these act as a base
// shared by all the copies.
Node Placed(Node item, const Copy& copy) {
    if (copy.offset) {
        const Node* at = item.Find("at");
        const Vec3 place = (at ? Padded(*at, 0) : kZero) + *copy.offset;
        item = WithEntry(item, "at", (copy.flat ? Write(Vec2(place)) : Write(place)).At(item.Where()));
    }
    if (copy.heading) {
        const Node* rotate = item.Find("rotate");
        const Vec3 angles = (rotate ? ReadAs<Vec3>(*rotate) : kZero) + Vec3(0, *copy.heading, 0);
        item = WithEntry(item, "rotate", Write(angles).At(item.Where()));
    }
    return item;
}

bool Holds(const Node& condition, const Scope& scope) { return IsTrue(Expand(condition, scope)); }

// A map whose `if` fails, and that has no `then`, is left out of the list or map that holds it.
bool IsLeftOut(const Node& node, const Scope& scope) {
    const Node* condition = node.Find("if");
    return condition && !node.Find("then") && !Holds(*condition, scope);
}

void AppendCopy(const Node& item, const Scope& scope, const Copy& copy, std::vector<Node>& items) {
    if (IsLeftOut(item, scope)) return;
    const Node value = Expand(item, scope);
    // A template that yields a list is spliced into the holder, and each part is moved with the
    // copy. A list written out directly stays nested as one item.
    if (value.IsList() && item.Find("use"))
        for (const Node& part : value.Items()) items.push_back(Placed(part, copy));
    else
        items.push_back(Placed(value, copy));
}

void AppendItem(const Node& item, const Scope& scope, std::vector<Node>& items) {
    if (item.IsScalar() && item.AsText().starts_with("...$")) {
        // Drops just the three dots, so the `$` still begins the expression. The items of the
        // result join this list one by one.
        const Node spread = Evaluate(item.AsText().substr(3), scope, item);
        items.insert(items.end(), spread.Items().begin(), spread.Items().end());
        return;
    }
    const Node *repeat = item.Find("repeat"), *scatter = item.Find("scatter"), *each = item.Find("each");
    if (!repeat && !scatter && !each) return AppendCopy(item, scope, {}, items);

    RandomStream scattered;
    const Node list = each ? Expand(*each, scope) : Node();
    const auto copies = scatter ? ScatteredCopies(Expand(*scatter, scope), scattered, !item.Find("rotate"))
                                : RepeatedCopies(repeat ? Expand(*repeat, scope) : Node(), each ? &list : nullptr);
    // ExpandMap would keep these keys as ordinary entries of every copy, so they are taken out
    // first.
    std::vector<Node::Entry> rest = item.Entries();
    std::erase_if(rest,
                  [](auto& entry) { return entry.key == "repeat" || entry.key == "scatter" || entry.key == "each"; });
    const Node single = Node::Map(std::move(rest), item.Where());
    for (std::size_t i = 0; i < copies.size(); ++i) {
        // Each copy expands the item afresh in a scope of its own, so `i`, `item` and random
        // choices can differ from copy to copy.
        Scope inner{&scope, scatter ? &scattered : scope.random, copies[i].values};
        inner.values.push_back({"i", NumberNode(i)});
        inner.values.push_back({"count", NumberNode(copies.size())});
        AppendCopy(single, inner, copies[i], items);
    }
}

Node ExpandScalar(const Node& node, const Scope& scope) {
    const std::string_view text = node.AsText();
    if (text.size() < 2) return node;
    if (text[0] == '=') return Evaluate(text.substr(1), scope, node);
    // A whole-text expression gives back its node, which may be a list or a map, whereas `${...}`
    // inside longer text is turned into text. A `$` before anything but a letter, as in "$5", is
    // not evaluated here.
    if (text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1]))) return Evaluate(text, scope, node);
    if (text.find("${") == text.npos) return node;
    std::string result;
    std::size_t done = 0;
    for (auto open = text.find("${"); open != text.npos; open = text.find("${", done)) {
        // The first } ends the expression, so an expression cannot contain one. The search resumes
        // after it in the source text, so inserted text is not expanded again.
        const auto close = text.find('}', open);
        if (close == text.npos) node.Fail("expected } after ${");
        result += text.substr(done, open - done);
        result += ReadAs<std::string>(Evaluate(text.substr(open + 2, close - open - 2), scope, node));
        done = close + 1;
    }
    return Node::Scalar(result.append(text.substr(done)), true, node.Where());
}

// `if`, `cycle` and `pick`; null for any other map.
const Node* Choice(const Node& node, const Scope& scope, Node& options) {
    // The result may point into `options`, which the caller must therefore keep alive. Only the
    // chosen branch is expanded; without an `else`, a failed condition gives a null node.
    if (const Node *condition = node.Find("if"), *then = node.Find("then"); condition && then) {
        const Node* chosen = Holds(*condition, scope) ? then : node.Find("else");
        return &(options = chosen ? Expand(*chosen, scope) : Node().At(node.Where()));
    }
    if (node.Entries().size() != 1) return nullptr;
    const auto& [key, list] = node.Entries()[0];
    if (key != "cycle" && key != "pick") return nullptr;
    // Every option is expanded before one is chosen, so random draws in the others advance the
    // stream too.
    options = Expand(list, scope);
    const int count = static_cast<int>(options.Items().size());
    if (count == 0) list.FailExpected("a list with items");
    // `cycle` follows the index of the surrounding repeat: with three options, copy 4 takes the
    // one at index 1.
    const int index = key == "pick" ? scope.random->Range(0, count) : ReadAs<int>(Evaluate("i", scope, node));
    return &options.Items()[std::abs(index % count)];
}

// Tells objects from other maps by their keys: `children`, or the name of a registered type that
// is not an asset.
bool IsObject(const Node& node) {
    return node.IsMap() && std::ranges::any_of(node.Entries(), [](const Node::Entry& entry) {
               const TypeInfo* type = FindType(entry.key);
               return entry.key == "children" || (type && !type->isAsset);
           });
}

Node ExpandTemplate(std::string_view path, const Node& with, RandomStream& random, const Node& where) {
    static int depth = 0;
    // Lowers the counter on every way out, including a failure thrown from deeper down. It
    // measures nesting, not the total number of uses.
    const std::unique_ptr<int, void (*)(int*)> nesting(&++depth, [](int* counter) { --*counter; });
    if (depth > kDeepestUse) where.Fail(fmt::format("'{}' uses itself", path));

    const Node& source = RequireSource(path, where).Parsed();
    const Node name = Node::Scalar(std::string(LastPart(path)), true, where.Where());
    // Without a parent scope, the template does not see the values of the place that uses it; they
    // have to be passed through `with`. The random stream is still shared.
    Scope scope{nullptr, &random, {{"name", name}}};
    const Node params = source.Find("params") ? *source.Find("params") : Node();
    std::vector<std::string> known;
    for (const auto& [key, fallback] : params.Entries()) {
        known.push_back(key);
        // Defaults are expanded in order, so one may refer to the parameters before it. A value
        // from `with` was already expanded by the user's scope and is taken as it is.
        scope.values.push_back({key, with.Find(key) ? *with.Find(key) : Expand(fallback, scope)});
    }
    for (const auto& [key, value] : with.Entries())
        if (!params.Find(key)) value.FailUnknown(fmt::format("parameter of {}", path), key, known);
    const Node value = Expand(source, scope);
    return IsObject(value) ? WithEntry(value, kTemplateName, name) : value;
}

Node ExpandMap(const Node& node, const Scope& outer) {
    Scope scope = outer.Inner();
    // Each value is expanded before its name is added, so it can use the names above it but not
    // itself.
    if (const Node* let = node.Find("let"))
        for (const auto& [key, value] : let->Entries()) scope.values.push_back({key, Expand(value, scope)});
    Node options;
    if (const Node* chosen = Choice(node, scope, options)) return *chosen;
    // Lets a list have parameters or local values: the map then stands for its `list` alone.
    // Without either of them, `list` is an ordinary key.
    if (const Node* list = node.Find("list"); list && (node.Find("params") || node.Find("let")))
        return Expand(*list, scope);

    std::vector<Node::Entry> entries;
    entries.reserve(node.Entries().size());
    for (const auto& [key, value] : node.Entries()) {
        if (key == "use" || key == "with" || key == "params" || key == "let" || key == "if") continue;
        if (IsLeftOut(value, scope)) continue;
        const bool computed = key.find('$') != key.npos;
        entries.push_back(
            {computed ? Expand(Node::Text(key).At(value.Where()), scope).AsText() : key, Expand(value, scope)});
    }
    const Node own = Node::Map(std::move(entries), node.Where());
    const Node* use = node.Find("use");
    if (!use) return own;
    const Node with = node.Find("with") ? Expand(*node.Find("with"), scope) : Node();
    const Node base = ExpandTemplate(Expand(*use, scope).AsText(), with, *scope.random, *use);
    // The map's own entries are merged onto what the template gives. They were expanded earlier,
    // in this scope, so their random draws come before the template's.
    if (!base.IsList()) return own.Entries().empty() ? base : Merge(base, own);
    if (!own.Entries().empty()) node.Fail("a template that is a list takes nothing but `with`");
    return base;
}

Node Expand(const Node& node, const Scope& scope) {
    // Must come first: a literal is passed on untouched, even if its text looks like an
    // expression.
    if (node.IsLiteral()) return node;
    if (node.IsScalar()) return ExpandScalar(node, scope);
    if (node.IsMap()) return ExpandMap(node, scope);
    if (node.IsNull()) return node;
    std::vector<Node> items;
    items.reserve(node.Items().size());
    for (const Node& item : node.Items()) AppendItem(item, scope, items);
    return Node::List(std::move(items), node.Where());
}

}  // namespace

Node ExpandFile(const Node& node) {
    RandomStream random;
    return Expand(node, {nullptr, &random, {}});
}

// Passes no arguments, so every parameter takes its default.
Node ExpandResource(std::string_view path, const Node& where) {
    RandomStream random;
    return ExpandTemplate(path, {}, random, where);
}

Node LoadNode(std::string_view path) { return ExpandResource(path, {}); }

}  // namespace engine::content
