#include "engine/render/mesh.hpp"

#include "engine/content/declare.hpp"
#include "engine/render/part.hpp"

namespace engine {
namespace {

void AppendSignature(const content::Node& node, std::string& signature) {
    if (node.IsScalar()) signature += node.AsText();
    if (node.IsList()) {
        signature += '[';
        for (const content::Node& item : node.Items()) AppendSignature(item, signature);
    }
    if (node.IsMap()) {
        signature += '{';
        for (const auto& [key, value] : node.Entries()) AppendSignature(value, signature.append(key).append(":"));
    }
    signature += ';';
}

render::MeshData Shade(const Triangles& triangles) {
    render::MeshData mesh;
    for (Vec3 position : triangles.vertices)
        mesh.vertices.push_back({.position = position, .normal = kUp * 1e-9f, .uv = {position.x, position.z}});
    auto& indices = mesh.Indices(0);
    indices.assign(triangles.indices.begin(), triangles.indices.end());
    for (size_t i = 0; i < indices.size(); i += 3) {
        render::Vertex &a = mesh.vertices[indices[i]], &b = mesh.vertices[indices[i + 1]],
                       &c = mesh.vertices[indices[i + 2]];
        const Vec3 face = Cross(b.position - a.position, c.position - a.position);
        for (render::Vertex* corner : {&a, &b, &c}) corner->normal += face;
    }
    for (render::Vertex& vertex : mesh.vertices) vertex.normal /= Length(vertex.normal) + 1e-20f;
    mesh.Finish();
    return mesh;
}

}  // namespace

Parts::Parts(Triangles triangles) : source_(std::make_shared<render::MeshSource>()) {
    if (triangles.indices.size() % 3 != 0) throw Fault("a mesh needs three indices for each triangle");
    for (int index : triangles.indices)
        if (!triangles.vertices.HasIndex(index)) detail::FailIndex(index, triangles.vertices.Count());
    source_->triangles = std::move(triangles);
}

Triangles Parts::ToTriangles() const {
    Triangles triangles;
    if (!source_) return triangles;
    const render::MeshData& mesh = source_->At(render::kReferenceTolerance);
    for (const render::Vertex& vertex : mesh.vertices) triangles.vertices.Add(vertex.position);
    for (const render::Section& section : mesh.sections)
        triangles.indices.insert(triangles.indices.end(), section.indices.begin(), section.indices.end());
    return triangles;
}

// Lists that say the same share one source, so a thousand tiles are read and tessellated once.
void content::Codec<Parts>::Read(const Node& node, Parts& parts, const Reader& reader) {
    static std::unordered_map<std::string, Parts> known;
    std::string signature;
    AppendSignature(node, signature);
    if (!known.contains(signature)) {
        auto source = std::make_shared<render::MeshSource>();
        for (const Node& item : node.Items()) source->parts.push_back(render::ReadPart(item, reader));
        known[signature] = Parts(std::move(source));
    }
    parts = known[signature];
}

const render::MeshData& render::MeshSource::At(float tolerance) {
    const auto [mesh, fresh] = meshes_.try_emplace(parts.empty() ? 0 : tolerance);
    if (fresh) mesh->second = parts.empty() ? Shade(triangles) : BuildMesh(parts, tolerance);
    return mesh->second;
}

ASSET(Mesh, Asset, FIELDS(parts));

}  // namespace engine
