/*
 * Keeps the list of enabled cameras and converts points between the world, a camera's picture and
 * pixels. The conversions rest on PixelRect, which places the picture, and on HalfExtentAt, which
 * tells how much of the world it spans at a distance. ProjectionMatrix takes its proportions from
 * the same pair, so a change there moves both the drawing and the point conversions.
 */
#include "engine/render/camera.hpp"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/content/declare.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/frame.hpp"

namespace engine {
namespace {

List<Ref<Camera>> liveCameras;

}  // namespace

Mat4 render::Perspective(float fieldOfView, float aspect, float nearPlane, float farPlane) {
    // The clamp keeps the tangent of half the angle above zero and finite, which 0 or 180 degrees
    // would break.
    return glm::perspectiveLH_NO(Clamp(fieldOfView, 0.1f, 179.f) * kDegToRad, aspect, nearPlane, farPlane);
}

Mat4 render::ViewFrom(Vec3 eye, Quat rotation) { return glm::inverse(Compose(eye, rotation, kOne)); }

Ref<Camera> Camera::Main() {
    Ref<Camera> first;
    for (const Ref<Camera>& camera : liveCameras) {
        if (camera->HasTag("MainCamera")) return camera;
        // Kept only as a fallback: a tagged camera further on still wins, even one that draws to a
        // texture.
        if (!first && !camera->target) first = camera;
    }
    return first;
}

List<Ref<Camera>> Camera::All() {
    List<Ref<Camera>> cameras = liveCameras;
    // False sorts before true, so cameras with a target come first whatever their depth: (false,
    // 5) precedes (true, 0). DrawFrame needs those textures ready before the screen is drawn.
    // Equal depths keep their order in the list.
    std::ranges::stable_sort(cameras, {}, [](Ref<Camera> camera) { return std::pair(!camera->target, camera->depth); });
    return cameras;
}

void Camera::OnCreate() {
    if (lookAt) transform->LookAt(*lookAt);
}

void Camera::OnEnable() { liveCameras.Add(this); }
void Camera::OnDisable() { liveCameras.Remove(this); }

Vec4 Camera::PixelRect() const {
    const Vec2 size = target ? target->size : Vec2(Screen::Width(), Screen::Height());
    // A viewport of (0.5, 0, 0.5, 1) on an 800 by 600 screen gives (400, 0, 400, 600).
    return viewport * Vec4(size, size);
}

Vec2 Camera::HalfExtentAt(float distance) const {
    const Vec4 rect = PixelRect();
    // At 60 degrees and a distance of 10 this is 10 * tan(30°), about 5.8. An orthographic camera
    // ignores the distance.
    const float halfHeight = orthographic ? orthographicSize : distance * std::tan(fieldOfView * kDegToRad / 2);
    return {halfHeight * rect.z / rect.w, halfHeight};
}

Mat4 Camera::ViewMatrix() const { return render::ViewFrom(transform->Position(), transform->Rotation()); }

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 half = HalfExtentAt(1);
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                        : render::Perspective(fieldOfView, half.x / half.y, nearPlane, farPlane);
}

bool Camera::CoversTheScreen() const {
    return !target && viewport == Vec4(0, 0, 1, 1) &&
           (clearMode == ClearMode::Skybox || clearMode == ClearMode::SolidColor);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 local = transform->InverseTransformDirection(point - transform->Position());
    // Dividing by the half extent gives -1 to 1, then 0 to 1. A depth of exactly zero is nudged to
    // avoid dividing by it. With perspective, points behind the camera come out mirrored, so check
    // the sign of z first.
    return {Vec2(local) / HalfExtentAt(local.z == 0 ? 1e-6f : local.z) * 0.5f + 0.5f, local.z};
}

bool Camera::Sees(const Bounds& box) const {
    const Mat4 clip = ProjectionMatrix() * ViewMatrix();
    // Outside only when every corner lies beyond the same side of the picture or outside the depth range.
    int outside[6] = {};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point(corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                         corner & 4 ? box.max.z : box.min.z);
        const Vec4 p = clip * Vec4(point, 1);
        // Comparing with w instead of dividing by it keeps the test right for corners behind the
        // camera, where w is negative.
        outside[0] += p.x < -p.w;
        outside[1] += p.x > p.w;
        outside[2] += p.y < -p.w;
        outside[3] += p.y > p.w;
        outside[4] += p.z < -p.w;
        outside[5] += p.z > p.w;
    }
    return std::ranges::none_of(outside, [](int count) { return count == 8; });
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 share = WorldToViewport(point);
    const Vec4 rect = PixelRect();
    return {rect.x + share.x * rect.z, rect.y + share.y * rect.w, share.z};
}

Vec3 Camera::ViewportToWorld(Vec3 shareAndDistance) const {
    const Vec3 local((Vec2(shareAndDistance) * 2.f - 1.f) * HalfExtentAt(shareAndDistance.z), shareAndDistance.z);
    return transform->Position() + transform->TransformDirection(local);
}

Vec3 Camera::ScreenToWorld(Vec3 pixelAndDistance) const {
    const Vec4 rect = PixelRect();
    return ViewportToWorld({(Vec2(pixelAndDistance) - Vec2(rect)) / Vec2(rect.z, rect.w), pixelAndDistance.z});
}

Ray Camera::ScreenToRay(Vec2 pixel) const {
    // Two depths under the same pixel give the direction, which serves both projections:
    // perspective rays spread, orthographic ones run parallel.
    const Vec3 origin = ScreenToWorld({pixel, nearPlane});
    return {origin, Normalized(ScreenToWorld({pixel, nearPlane + 10}) - origin)};
}

COMPONENT(Camera, Component,
          FIELDS(fieldOfView, nearPlane, farPlane, orthographic, orthographicSize, depth, viewport, layers, clearMode,
                 background, target, lookAt));

}  // namespace engine
