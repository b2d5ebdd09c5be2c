#pragma once

#include "engine/content/resources.hpp"

namespace engine {

namespace render {
class MeshSource;
}

// Three indices make a triangle, which is seen from the side where they run clockwise.
struct Triangles {
    List<Vec3> vertices;
    List<int> indices;
};

// A shape: the list of parts of docs/models.md, or triangles made by code. Copies share everything.
class Parts {
public:
    Parts() = default;
    explicit Parts(std::shared_ptr<render::MeshSource> source) : source_(std::move(source)) {}
    // White and smoothly shaded. An index out of range is a fault.
    Parts(Triangles triangles);

    // Needs no GL: for colliders and measuring. Accurate to about 2 cm.
    Triangles ToTriangles() const;
    render::MeshSource* Source() const { return source_.get(); }  // null when empty

private:
    std::shared_ptr<render::MeshSource> source_;
};

template <>
struct content::Codec<Parts> {
    static void Read(const Node& node, Parts& parts, const Reader& reader);
};

// A shape with a resource path: `Mesh: [{box: 1, round: 0.1}]`.
class Mesh : public Asset {
public:
    Parts parts;
};

}  // namespace engine
