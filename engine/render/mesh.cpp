#include "engine/render/mesh.hpp"

#include "engine/content/declare.hpp"
#include "engine/core/scenes.hpp"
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

// A source read from content, by what its list says. It is shared while anything holds it, and held here until a scene
// has passed without reading it, so that the next level with the same props does not read them again, while the
// props of a level are not kept for the rest of the run.
struct KnownSource {
    std::weak_ptr<render::MeshSource> shared;
    std::shared_ptr<render::MeshSource> held;
    int readIn = 0;  // the serial of the scene that last read it
};
std::unordered_map<std::string, KnownSource> knownSources;

void ForgetUnread() {
    for (auto known = knownSources.begin(); known != knownSources.end();) {
        if (known->second.readIn < Scenes::Serial() - 1) known->second.held.reset();
        known = known->second.shared.expired() ? knownSources.erase(known) : std::next(known);
    }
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
    [[maybe_unused]] static const bool listening =
        (Scenes::loaded.Add([](const std::string&) { ForgetUnread(); }), true);
    std::string signature;
    AppendSignature(node, signature);
    KnownSource& known = knownSources[signature];
    known.held = known.shared.lock();
    if (!known.held) {
        auto source = std::make_shared<render::MeshSource>();
        source->parts.reserve(node.Items().size());
        for (const Node& item : node.Items()) source->parts.push_back(render::ReadPart(item, reader));
        known = {source, source};
    }
    known.readIn = Scenes::Serial();
    parts = Parts(known.held);
}

const render::MeshData& render::MeshSource::At(float tolerance) {
    const auto [mesh, fresh] = meshes_.try_emplace(parts.empty() ? 0 : tolerance);
    if (fresh) mesh->second = parts.empty() ? Shade(triangles) : BuildMesh(parts, tolerance);
    return mesh->second;
}

ASSET(Mesh, Asset, FIELDS(parts));

}  // namespace engine
