/*
 * Reads parts from YAML and checks the meshes they make: that each shape is closed, faces outwards
 * and has the right volume, that bad input is refused with its line, and that parts follow the
 * right bones. A last test, built only where the heap's count can be relied on, follows the life
 * of shared meshes from scene to scene.
 */
#include "tests/support/scene.hpp"

namespace {

Parts ReadParts(const std::string& yaml) { return content::ReadAs<Parts>(content::ParseYaml(yaml, "Test.yaml")); }

// Right only for a closed surface whose triangles all face outwards, and so it is measured from off centre.
float Volume(const Triangles& mesh) {
    float volume = 0;
    const auto corner = [&](int i) { return mesh.vertices[mesh.indices[i]] + Vec3(30, 20, 10); };
    // Each triangle forms a tetrahedron with the origin, a sixth of the triple product in volume
    // and signed by the way it faces. On a closed surface the surplus cancels out, wherever the
    // shape stands; a hole or a flipped face leaves an error that the shift makes large.
    for (int i = 0; i < mesh.indices.Count(); i += 3) volume += Dot(corner(i), Cross(corner(i + 1), corner(i + 2))) / 6;
    return volume;
}

TEST(Mesh, EveryShapeIsClosedFacesOutwardsAndHasItsVolume) {
    // Volumes follow from the shape: a box of 10 rounded by 5 is a sphere of radius 5, 500 pi / 3.
    // Half a torus gains two half spheres of radius 2 as its ends, 32 pi / 3. Mirroring in x and y
    // makes 4 boxes, and three of those around make 12. The negative scale would give -2 if the
    // faces were not turned back.
    const std::pair<std::string, float> cases[] = {
        {"box: [2, 3, 4]", 24},
        {"box: 10, round: 5", kPi * 500 / 3},
        {"box: [3, 4, 3], top: 0", 12},
        {"sphere: [2, 3, 4]", 32 * kPi},
        {"sphere: 3, slice: [0, 90], arc: 90", 4.5f * kPi},
        {"capsule: [3, 10]", 72 * kPi},
        {"cylinder: 3, from: [0, 0, 0], to: [3, 0, 4]", 45 * kPi},
        {"cylinder: [2, 1], sides: 6", 10.39f},
        {"cone: [3, 4], wedges: {color: red, count: 8}", 12 * kPi},
        {"torus: [5, 2]", 40 * kPi * kPi},
        {"torus: [5, 2], arc: 180", 20 * kPi * kPi + 32 * kPi / 3},
        {"lathe: [[3, 2], [3, 0]]", 18 * kPi},
        {"lathe: [[2, 0], [4, 0], [4, 1], [2, 1], [2, 0]]", 12 * kPi},
        {"extrude: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], depth: 2", 6},
        {"star: [4, 2, 1], depth: 1", 5.66f},
        {"tube: [[0, 0, 0], [0, 4, 0]], radius: 3", 72 * kPi},
        {"box: 1, at: [2, 1, 0], mirror: xy, around: 3", 12},
        {"parts: [{box: 1}], scale: [-2, 1, 1]", 2},
    };
    // The 5% allows for round shapes being made of flat faces.
    for (const auto& [part, volume] : cases)
        EXPECT_NEAR(Volume(ReadParts("[{" + part + "}]").ToTriangles()), volume, volume * 0.05f) << part;
}

TEST(Mesh, BadPartsAreFaultsWithTheirLine) {
    for (const std::string part : {"color: red", "box: 1, sphere: 1", "lathe: [[1, 0]]", "box: 1, mirror: w",
                                   "sphere: 1, sides: 2", "box: 1, around: 0", "box: 1, colour: red"}) {
        try {
            ReadParts("- {box: 1}\n- {" + part + "}");
            ADD_FAILURE() << part;
        } catch (const Fault& fault) {
            EXPECT_TRUE(std::string(fault.what()).starts_with("Test.yaml:2")) << fault.what();
        }
    }
    // Three vertices have the indices 0 to 2, so 3 is out of range.
    EXPECT_THROW(Parts(Triangles{{kZero, kUp, kRight}, {0, 1, 3}}), Fault);
}

TEST(Mesh, AMirroredPartFollowsTheBoneOfTheOtherSide) {
    LoadTestScene(R"(
- name: Figure
  Model: [{box: 1, bone: ArmR, at: [1, 0, 0], mirror: x}]
  children: [{name: ArmR, at: [2, 0, 0]}, {name: ArmL, at: [-2, 0, 0]}])");
    FindObject("ArmL")->transform->SetLocalPosition({-5, 3, 0});
    // The right box is centred at 2 + 1 = 3 and ends at 3.5. Its mirror image hangs from ArmL, now
    // at (-5, 3), so its centre is -5 - 1 = -6 and it begins at -6.5.
    const Bounds bounds = ComponentOf<Model>("Figure")->WorldBounds();
    EXPECT_EQ(bounds.min, Vec3(-6.5f, -0.5f, -0.5f));
    EXPECT_EQ(bounds.max, Vec3(3.5f, 3.5f, 0.5f));
}

// A prop in a group of its own finds its bone below the character's animator.
TEST(Mesh, APropKeptInAGroupFollowsTheCharactersBone) {
    LoadTestScene(R"(
- name: Figure
  Animator: {}
  children:
    - {name: HandR, at: [2, 0, 0]}
    - {name: Props, children: [{name: Cup, Model: [{box: 1, bone: HandR}]}]}
- {name: Stranger, children: [{name: Lost, Model: [{box: 1, bone: HandR}]}]})");
    FindObject("HandR")->transform->SetLocalPosition({4, 1, 0});
    EXPECT_EQ(ComponentOf<Model>("Cup")->WorldBounds().min, Vec3(3.5f, 0.5f, -0.5f));
    // Lost has no such bone under its own root, so its box stays at the origin and does not reach
    // into the other figure.
    EXPECT_EQ(ComponentOf<Model>("Lost")->WorldBounds().min, Vec3(-0.5f, -0.5f, -0.5f)) << "nor beyond its own";
}

}  // namespace

// The heap's own count, which a sanitizer's allocator does not keep.
#if defined(__GLIBC__) && !__has_feature(address_sanitizer)
#include <malloc.h>

TEST(Mesh, PartsAreSharedWhileHeldAndLetGoOnceAScenePassesWithoutThem) {
    const auto heldBytes = [] {
        const struct mallinfo2 heap = mallinfo2();
        return static_cast<double>(heap.uordblks + heap.hblkhd);
    };
    const auto many = [](int count) {
        std::string list = "[";
        for (int i = 0; i < count; ++i) list += fmt::format("{{box: 1, at: [{}, 0, 0]}}, ", i);
        return list + "]";
    };
    LoadTestScene("- {name: Empty}");
    const Parts held = ReadParts(many(3));
    // The parts themselves are gone after this statement; the pointer is kept just to compare
    // addresses.
    const render::MeshSource* once = ReadParts(many(2000)).Source();
    LoadTestScene("- {name: Empty}");
    // Reading them again also counts as use in this scene, so they outlast the next load and are
    // still in the heap when it is measured.
    EXPECT_EQ(ReadParts(many(2000)).Source(), once) << "read again in the next scene";
    LoadTestScene("- {name: Empty}");
    const double read = heldBytes();
    // The scene now ending did not read the 2000 boxes, so this load lets them go.
    LoadTestScene("- {name: Empty}");
    EXPECT_LT(heldBytes(), read - 5e5) << "a scene without it";
    LoadTestScene("- {name: Empty}");
    EXPECT_EQ(ReadParts(many(3)).Source(), held.Source()) << "while something holds it";
}
#endif
