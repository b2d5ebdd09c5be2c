/*
 * Reads one entry of a model, checks it, and turns its shape into a surface. ReadPart does the
 * checking, and the shape builders lean on it: they divide by counts and take first and last
 * points without testing again. Tessellate picks the builder. Most round shapes draw a profile,
 * with x as the distance from the axis and y as the height, and hand it to Revolve; the others
 * extrude, sweep or list their points directly. Profiles run from bottom to top, so that their
 * normals face outward.
 */
#include "engine/render/part.hpp"

#include "engine/content/declare.hpp"

namespace engine {

template <>
struct content::Codec<render::Numbers> {
    static void Read(const Node& node, render::Numbers& numbers, const Reader& reader) {
        // A lone number becomes a list of one, so both spellings take the same path.
        content::Read<std::vector<float>>(node.IsScalar() ? Node::List({node}, node.Where()) : node, numbers, reader);
    }
};

namespace render {

RECORD(Pattern, color, size, along, count);
RECORD(Part, box, sphere, star, capsule, cylinder, cone, torus, plane, lathe, extrude, tube, parts, mesh, round, depth,
       top, from, to, slice, arc, radius, sides, smooth, at, rotate, scale, mirror, bone, around, color, gradient,
       colors, glow, gloss, tint, stripes, checks, dots, ripples, wedges, spin, sway, bob, hop, pulse, period, phase);

namespace {

// ReadPart demands exactly one of these keys. A new shape needs an entry here, a field in the Part
// record and a case in Tessellate.
constexpr std::string_view kShapes[] = {"box",   "sphere", "star",    "capsule", "cylinder", "cone", "torus",
                                        "plane", "lathe",  "extrude", "tube",    "parts",    "mesh"};
// The messages in ReadPart spell this number out, so change them together.
constexpr int kMostCopies = 256;

Turn TurnOf(const Part& part) {
    Turn turn{.sides = part.sides, .wedges = part.wedges ? part.wedges->count : 0};
    if (part.arc.empty()) return turn;
    // One number is a width centred on 0, so 90 runs from -45 to 45. Two are the ends in either
    // order.
    const bool centred = part.arc.size() == 1;
    turn.from = centred ? -part.arc[0] / 2 : std::min(part.arc[0], part.arc[1]);
    turn.to = centred ? part.arc[0] / 2 : std::max(part.arc[0], part.arc[1]);
    return turn;
}

// Joins both ends of a profile to the axis with flat faces.
void Close(Outline& profile) {
    const Vec2 bottom = profile.front().position, top = profile.back().position;
    // The rim point is repeated with the face's own normal, which keeps the edge sharp. An end
    // already on the axis gets no face.
    if (bottom.x > 1e-4f) profile.insert(profile.begin(), {{{0, bottom.y}, {0, -1}}, {bottom, {0, -1}}});
    if (top.x > 1e-4f) profile.insert(profile.end(), {{top, {0, 1}}, {{0, top.y}, {0, 1}}});
}

Surface Box(const Part& part, float tolerance) {
    Surface surface = RoundedBox(*part.box, part.round, tolerance);
    if (!part.top || part.box->y == 0) return surface;
    // Width and depth shrink or grow evenly from 1 at the bottom to `top` at the top. With top 0.5
    // and height 2 the slope is -0.25, and at y = 1 the width is 1 - 0.25 * 2 = 0.5.
    const float slope = (*part.top - 1) / part.box->y;
    for (auto& [position, normal, odd] : surface.points) {
        const float width = 1 + slope * (position.y + part.box->y / 2);
        // Tilts the normal to suit the taper. It needs the position from before the narrowing, so
        // it comes first; the floor keeps the upper face's normal from vanishing when top is 0.
        normal.y = normal.y * std::max(width, 1e-3f) - slope * (normal.x * position.x + normal.z * position.z);
        position *= Vec3(width, 1, width);
    }
    return surface;
}

Surface Sphere(const Part& part, float tolerance) {
    const Vec3 radii = *part.sphere;
    // The profile is a unit circle that is stretched at the end, so the tolerance shrinks by the
    // largest radius: 0.02 on a radius of 2 becomes 0.01.
    tolerance /= std::max({radii.x, radii.y, radii.z, 1e-4f});
    const float span = part.slice.y - part.slice.x;
    // Without sides, a ring spans at most 60 degrees however coarse the tolerance, so a full
    // sphere keeps at least 3.
    const int rings = part.sides ? int(std::ceil(float(part.sides + 2) * span / 360))
                                 : std::max(ArcSegments(1, span, tolerance), int(std::ceil(span / 60)));
    Outline profile;
    AppendArc(profile, {0, 0}, 1, part.slice.x, part.slice.y, rings);
    Close(profile);
    Surface surface = Revolve(profile, TurnOf(part), tolerance);
    if (part.sides) surface.ShadeFlat();
    surface.Transform(Compose(kZero, {}, radii));
    return surface;
}

// A capsule, cylinder or cone.
Surface Rod(const Part& part, float tolerance) {
    const Vec2 size = part.capsule ? *part.capsule : part.cylinder ? *part.cylinder : *part.cone;
    // The upper radius: a cone closes to a point unless told otherwise, the others stay as wide as
    // below.
    const float low = size.x, high = part.top.value_or(part.cone ? 0 : low);
    const Vec3 from = part.from.value_or(kZero), to = part.to.value_or(kZero);
    const bool spans = part.from || part.to;
    const float half = (spans ? Distance(from, to) : size.y) / 2;

    Outline profile;
    if (part.capsule) {
        // Between two given points the round ends are centred on those points and reach beyond
        // them. Otherwise the height includes them: radius 0.5 and height 2 put the centres at
        // -0.5 and 0.5. A height too short for its radii stops each centre at 0.
        const float bottom = spans ? -half : std::min(low - half, 0.f), top = spans ? half : std::max(half - high, 0.f);
        // The latitude at which one straight side touches both round ends, so the shading runs on
        // without a crease. Equal radii give 0; radii 0.5 and 0.3 with centres 1 apart give about
        // 11.5 degrees. The clamp keeps asin in range when one end nearly swallows the other.
        const float lean = glm::degrees(std::asin(Clamp((low - high) / (top - bottom + 1e-6f), -0.95f, 0.95f)));
        AppendArc(profile, {0, bottom}, low, -90, lean, ArcSegments(low, 90 + lean, 1.5f * tolerance));
        AppendArc(profile, {0, top}, high, lean, 90, ArcSegments(high, 90 - lean, 1.5f * tolerance));
    } else {
        std::vector<Vec2> corners{{0, -half}, {low, -half}, {high, half}};
        // A pointed top already ends on the axis, and a second point there would be a duplicate.
        if (high > 0) corners.emplace_back(0, half);
        profile = RoundCorners(corners, false, part.round, tolerance);
    }
    Surface surface = Revolve(profile, TurnOf(part), tolerance);
    // The rod was built upright around the origin, so it is turned toward `to` and moved to the
    // midpoint.
    if (spans) surface.Transform(Compose((from + to) / 2.f, FromToRotation(kUp, to - from), kOne));
    return surface;
}

Surface Torus(const Part& part, float tolerance) {
    const float ring = part.torus->x, thickness = part.torus->y;
    const Turn turn = TurnOf(part);
    Outline circle;
    if (part.arc.empty() || part.wedges) {
        AppendArc(circle, {ring, 0}, thickness, -180, 180, ArcSegments(thickness, 360, tolerance));
        return Revolve(circle, turn, tolerance);
    }
    AppendArc(circle, {0, 0}, ring, turn.from, turn.to, std::max(2, ArcSegments(ring, turn.to - turn.from, tolerance)));
    std::vector<SplineSample> path;
    // Swapping the axes starts the arc at +Z and turns it toward +X; the tangent is the derivative
    // of that same path.
    for (const auto& [position, normal] : circle)
        path.push_back({{position.y, 0, position.x}, {normal.x, 0, -normal.y}});
    return Sweep(path, std::span(&thickness, 1), tolerance);
}

Surface Lathe(const Part& part, float tolerance) {
    const Vec2 first = part.lathe.front(), last = part.lathe.back();
    std::vector<Vec2> closed = part.lathe;
    // Ends off the axis are joined to it, unless the profile is a loop of its own. This gives
    // SignedArea a closed shape to judge: (1, 0), (1, 2) becomes a rectangle of area 2.
    if (first.x > 0 && first != last) closed.insert(closed.begin(), {0, first.y});
    if (last.x > 0 && first != last) closed.emplace_back(0, last.y);
    // A smooth curve leaves out the added axis points, which would bend it into the flat ends;
    // Close adds those afterwards.
    std::vector<Vec2> points = part.smooth ? part.lathe : closed;
    if (SignedArea(closed) < 0) std::ranges::reverse(points);
    Outline profile =
        part.smooth ? CurveThrough(points, false, tolerance) : RoundCorners(points, false, part.round, tolerance);
    if (first != last) Close(profile);
    return Revolve(profile, TurnOf(part), tolerance);
}

Surface Slab(const Part& part, float tolerance) {
    std::vector<Vec2> corners = part.extrude;
    // Corners alternate between the outer and inner radius, starting at the top, so 5 points make
    // 10 corners. They run clockwise and are reversed below.
    for (int i = 0; part.star && i < 2 * int(part.star->x); ++i) {
        const float angle = kPi * float(i) / part.star->x;
        corners.push_back(Vec2(std::sin(angle), std::cos(angle)) * (i % 2 ? part.star->z : part.star->y));
    }
    if (SignedArea(corners) < 0) std::ranges::reverse(corners);
    return Extrude(
        part.smooth ? CurveThrough(corners, true, tolerance) : RoundCorners(corners, true, part.round, tolerance),
        part.depth, part.round, tolerance);
}

Surface Tube(const Part& part, float tolerance) {
    // An endless tolerance samples only the points themselves.
    const auto path = SampleSpline(part.tube, false, part.smooth ? tolerance : 1e9f);
    return Sweep(path, part.radius.empty() ? Numbers{{0.05f}} : part.radius, tolerance);
}

Surface Plane(Vec2 size) {
    Surface surface{{}, {0, 1, 2, 1, 3, 2}};
    // The indices above count on this order: x changes fastest, then z.
    for (float z : {-0.5f, 0.5f})
        for (float x : {-0.5f, 0.5f}) surface.points.push_back({{x * size.x, 0, z * size.y}, kUp});
    return surface;
}

}  // namespace

Part ReadPart(const content::Node& node, const content::Reader& reader) {
    if (!node.IsMap()) node.FailExpected("a part, such as {box: [1, 1, 1]}");
    Part part = content::ReadAs<Part>(node, reader);
    const auto require = [&](bool holds, std::string_view what) {
        if (!holds) node.Fail(what);
    };
    // Counts keys rather than values, so an empty list still counts as a shape and then fails its
    // own length check.
    require(std::ranges::count_if(kShapes, [&](auto shape) { return node.Find(shape); }) == 1,
            "a part needs exactly one shape: box, sphere, capsule, cylinder, cone, torus, lathe, extrude, star, tube, "
            "plane, parts or mesh");
    require(!node.Find("lathe") || part.lathe.size() >= 2, "a lathe needs two points or more");
    require(!node.Find("tube") || part.tube.size() >= 2, "a tube needs two points or more");
    require(!node.Find("extrude") || part.extrude.size() >= 3, "an outline needs three points or more");
    require(!part.star || (part.star->x >= 2 && part.star->x <= kMostCopies), "a star has 2 to 256 points");
    require(part.sides == 0 || (part.sides >= 3 && part.sides <= kMostCopies), "sides must be 3 to 256");
    require(part.around >= 1 && part.around <= kMostCopies, "around must be 1 to 256");
    require(!part.wedges || (part.wedges->count >= 1 && part.wedges->count <= kMostCopies), "wedges must be 1 to 256");
    require(part.slice.x < part.slice.y, "a slice runs from the lower latitude to the higher");
    // Motion::At divides by it.
    require(part.period > 0, "period must be above 0");
    // Plain true means x. Both words must be replaced before the check for letters, which would
    // refuse them.
    if (part.mirror == "true") part.mirror = "x";
    if (part.mirror == "false") part.mirror.clear();
    require(part.mirror.find_first_not_of("xyz") == std::string::npos, "mirror takes the letters x, y and z");
    return part;
}

Surface Tessellate(const Part& part, float tolerance) {
    if (part.box) return Box(part, tolerance);
    if (part.sphere) return Sphere(part, tolerance);
    if (part.capsule || part.cylinder || part.cone) return Rod(part, tolerance);
    if (part.torus) return Torus(part, tolerance);
    if (part.plane) return Plane(*part.plane);
    if (part.star || !part.extrude.empty()) return Slab(part, tolerance);
    if (!part.lathe.empty()) return Lathe(part, tolerance);
    if (!part.tube.empty()) return Tube(part, tolerance);
    // A group or a mesh reference has no surface of its own.
    return {};
}

}  // namespace render
}  // namespace engine
