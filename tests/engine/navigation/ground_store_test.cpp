/*
 * Checks that navigation ground kept in a folder yields the same path as freshly built ground, and
 * that files which don't hold up are replaced by a build. Each test first walks the yard with no
 * store in use, to have a path to compare with. It then lets a walk fill a temporary folder, edits
 * the one file found there byte by byte, and walks again. Paths and stderr show whether the file
 * was used.
 */
#include <cstring>
#include <fstream>

#include "engine/navigation/ground_keeping.hpp"
#include "tests/engine/physics/stage.hpp"
#include "tools/driver/temporary_folder.hpp"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<char>;

constexpr std::string_view kYard = R"(
- {name: Navigation, NavMesh: {}}
- {name: Wall, at: [0, 1.5, 0], BoxCollider: {size: [10, 3, 4]}, NavArea: {blocked: true}}
)";
// This wall reaches 15 to each side instead of 5, so the way round it has other corners and the
// two meshes can be told apart by path alone.
constexpr std::string_view kOtherYard = R"(
- {name: Navigation, NavMesh: {}}
- {name: Wall, at: [0, 1.5, 0], BoxCollider: {size: [30, 3, 4]}, NavArea: {blocked: true}}
)";

// Where a stored file keeps its mesh, and where the mesh keeps its counts and its first polygon.
constexpr size_t kMeshAt = 40, kChecksumAt = 32, kVersionAt = 8;
constexpr size_t kPolygonsCount = kMeshAt + 24, kVertexCount = kMeshAt + 28, kMeshHeaderSize = 100;

List<Vec3> Walk(std::string_view yard) {
    LoadOnFloor(yard);
    return Navigation::CalculatePath({0, 0, -5}, {0, 0, 6}).value();
}

fs::path OnlyFile(const fs::path& folder) {
    List<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
    // A helper that returns a value can't use ASSERT, so an empty folder is reported here and
    // gives an empty path.
    EXPECT_EQ(files.Count(), 1);
    return files.empty() ? fs::path() : files[0];
}

Bytes Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Write(const fs::path& file, const Bytes& bytes) {
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the next walk looks for them.
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
}

template <class T>
T At(const Bytes& bytes, size_t at) {
    T value;
    // Copying avoids any demand on alignment. The caller must keep the whole value inside the
    // bytes.
    std::memcpy(&value, &bytes[at], sizeof value);
    return value;
}

template <class T>
void Put(Bytes& bytes, size_t at, T value) {
    std::memcpy(&bytes[at], &value, sizeof value);
}

// Makes the file's checksum fit its mesh again, as someone who meant harm would.
void Reseal(Bytes& bytes) {
    // This is 64-bit FNV-1a. The cast below keeps bytes from 0x80 up from being sign-extended into
    // the high bits.
    uint64_t hash = 0xcbf29ce484222325;
    for (size_t i = kMeshAt; i < bytes.size(); ++i)
        hash = (hash ^ static_cast<unsigned char>(bytes[i])) * 0x100000001b3;
    Put(bytes, kChecksumAt, hash);
}

struct Store {
    TemporaryFolder folder;
    // The destructor body runs before members are destroyed, so the store is pointed elsewhere
    // while the folder still exists.
    ~Store() { Navigation::UseGroundStore(folder.Path() / "none", false); }
};

TEST(GroundStore, AStoredGroundIsWhatABuildGivesAndIsReadInItsPlace) {
    const List<Vec3> built = Walk(kYard);
    Store store;
    Navigation::UseGroundStore(store.folder.Path(), true);
    EXPECT_EQ(Walk(kYard), built);
    const fs::path yard = OnlyFile(store.folder.Path());
    const Bytes stored = Read(yard);
    Walk(kOtherYard);
    // OnlyFile expects a single file, so the first must go before the second can be found.
    fs::remove(yard);
    const fs::path other = OnlyFile(store.folder.Path());

    // The yard's path comes from the stored mesh: with the other yard's mesh under its key, it goes round that wall.
    Navigation::UseGroundStore(store.folder.Path(), false);
    Write(yard, stored);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Walk(kYard), built);
    EXPECT_EQ(testing::internal::GetCapturedStderr().find("damaged"), std::string::npos);
    Bytes swapped = Read(other);
    // Bytes 16 to 23 lie before the mesh at 40, outside what the checksum covers, so no reseal is
    // needed.
    Put(swapped, 16, At<uint64_t>(stored, 16));
    Write(yard, swapped);
    EXPECT_NE(Walk(kYard), built);
    EXPECT_EQ(Faults::Count(), 0);
}

// Whatever is wrong with a stored file, the scene gets the ground a build would give, and nothing worse happens.
TEST(GroundStore, ADamagedOrUnsoundFileIsPassedOverAndTheGroundBuilt) {
    const List<Vec3> built = Walk(kYard);
    Store store;
    Navigation::UseGroundStore(store.folder.Path(), true);
    Walk(kYard);
    const fs::path file = OnlyFile(store.folder.Path());
    const Bytes good = Read(file);
    const int vertices = At<int>(good, kVertexCount);
    // Vertices take 12 bytes each after the header: with 10 of them the first polygon would start
    // at 40 + 100 + 120 = 260.
    const size_t firstPolygon = kMeshAt + kMeshHeaderSize + 12 * size_t(vertices);

    const std::pair<std::string_view, std::function<void(Bytes&)>> damages[] = {
        {"cut short", [](Bytes& bytes) { bytes.resize(bytes.size() - 9); }},
        {"one byte changed", [](Bytes& bytes) { bytes[bytes.size() / 2] ^= 0x10; }},
        {"another format", [](Bytes& bytes) { Put(bytes, kVersionAt, 99); }},
        {"bytes beyond the mesh", [](Bytes& bytes) { bytes.push_back(0); }},
        {"more polygons than it holds",
         [](Bytes& bytes) {
             Put(bytes, kPolygonsCount, At<int>(bytes, kPolygonsCount) + 1);
             Reseal(bytes);
         }},
        {"a corner beyond the vertices",
         [&](Bytes& bytes) {
             // Corner indices run from 0 to vertices - 1, so this is the smallest one out of
             // range. Resealing gets it past the checksum, leaving the bad index itself to be
             // noticed.
             Put<uint16_t>(bytes, firstPolygon + 4, uint16_t(vertices));
             Reseal(bytes);
         }},
        {"a neighbour beyond the polygons",
         [&](Bytes& bytes) {
             Put<uint16_t>(bytes, firstPolygon + 16, 0x7000);
             Reseal(bytes);
         }},
        {"empty", [](Bytes& bytes) { bytes.clear(); }},
    };
    Navigation::UseGroundStore(store.folder.Path(), false);
    for (const auto& [damage, make] : damages) {
        Bytes bytes = good;
        make(bytes);
        Write(file, bytes);
        // GoogleTest allows one stderr capture at a time, so each round must end its own before
        // the next begins.
        testing::internal::CaptureStderr();
        EXPECT_EQ(Walk(kYard), built) << damage;
        EXPECT_NE(testing::internal::GetCapturedStderr().find("is damaged"), std::string::npos) << damage;
    }
    EXPECT_EQ(Faults::Count(), 0);
}

}  // namespace
