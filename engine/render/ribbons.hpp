#pragma once

#include "engine/render/renderer.hpp"

namespace engine {

// An unlit band through some points, turned towards the camera.
class Ribbon : public Renderer {
public:
    float width = 0.1f;
    std::optional<float> endWidth;
    Color color;
    std::optional<Color> endColor;
    float dash = 0;  // metres of each dash and each gap; 0 is unbroken

    Ribbon();
    ~Ribbon() override;
    const render::MeshData* Geometry(float tolerance, Vec3 eye) override;
    Mat4 GeometryToWorld(Quat) const override { return Mat4(1); }

private:
    virtual List<Vec3> WorldPoints() const = 0;

    std::unique_ptr<render::MeshData> mesh_;
};

// `LineRenderer: {points: [[0, 0, 0], [0, 2, 3]], width: 0.1, color: white}`
class LineRenderer : public Ribbon {
public:
    List<Vec3> points;
    bool worldSpace = true;

private:
    List<Vec3> WorldPoints() const override;
};

// Follows its object: `TrailRenderer: {time: 0.4, width: 0.3, color: white, endColor: white@0}`.
class TrailRenderer : public Ribbon {
public:
    float time = 0.5f;  // seconds that a point lasts
    bool emitting = true;

    TrailRenderer() { endWidth = 0; }
    void Clear() { marks_.clear(); }

    void OnLateUpdate() override;
    void OnDisable() override;

private:
    struct Mark {
        Vec3 position;
        float time;
    };
    List<Vec3> WorldPoints() const override;

    List<Mark> marks_;
};

}  // namespace engine
