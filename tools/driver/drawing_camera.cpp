/*
 * Finds the camera that the player looks through and the solid colliders around its eye, and
 * offers both as the `camera` command. The answer's "camera" is null when no camera covers the
 * screen, and the other details are then left out.
 */
#include "tools/driver/drawing_camera.hpp"

#include "tools/driver/command.hpp"

namespace {

// Nearer to a surface than this, the eye is taken to be in it: the picture would show the inside of the thing.
constexpr float kEyeRadius = 0.05f;

bool IsAbove(const Transform& maybeAncestor, const Transform& of) {
    // Starts at the transform itself, so a collider on the camera's own object counts as above it
    // too.
    for (const Transform* at = &of; at; at = at->Parent().Pointer())
        if (at == &maybeAncestor) return true;
    return false;
}

void DescribeCamera(Driver& game, const Arguments&, Answer& answer) {
    game.Boot();
    const Ref<Camera> camera = DrawingCamera();
    answer["camera"] = nullptr;
    if (!camera) return;
    const Vec3 at = camera->transform->Position();
    const Vec3 turn = camera->transform->EulerAngles();
    answer["camera"] = camera->object->Path();
    answer["position"] = {at.x, at.y, at.z};
    answer["rotation"] = {turn.x, turn.y, turn.z};
    answer["fieldOfView"] = camera->fieldOfView;
    answer["inside"] = Answer::array();
    for (const Ref<Collider>& collider : CollidersAtEye(*camera)) answer["inside"].push_back(collider->object->Path());
}

const Command kCamera{"camera", DescribeCamera};

}  // namespace

Ref<Camera> DrawingCamera() {
    Ref<Camera> shown;
    // Each match replaces the one before, so the last in the list wins, which relies on All giving
    // the cameras in drawing order.
    for (const Ref<Camera>& camera : Camera::All())
        if (camera->CoversTheScreen()) shown = camera;
    return shown;
}

List<Ref<Collider>> CollidersAtEye(const Camera& camera) {
    List<Ref<Collider>> found;
    const Transform& eye = *camera.transform;
    for (const Ref<Collider>& collider :
         Physics::OverlapSphere(eye.Position(), kEyeRadius, {}, Physics::Triggers::Ignore))
        if (!IsAbove(*collider->object->transform, eye)) found.Add(collider);
    return found;
}
