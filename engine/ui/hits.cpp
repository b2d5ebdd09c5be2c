/*
 * Records the widgets that stop touches and finds out which object a point reaches. The
 * constructor fills the list in one walk of the screen; Topmost searches it from the front,
 * Receiver climbs from there to an object that listens, and Opening probes Receiver to find a free
 * spot.
 */
#include "engine/ui/hits.hpp"

namespace engine::ui {
namespace {

bool Covers(const Visit& visit, Vec2 point) {
    const glm::mat2 axes(Vec2(visit.matrix[0]), Vec2(visit.matrix[1]));
    // An object scaled to nearly nothing has no usable inverse, so it cannot be hit.
    if (!visit.clip.Contains(point) || std::abs(glm::determinant(axes)) < 1e-8f) return false;
    // The point is taken back into the object's own space, which makes the test exact for rotated
    // objects too.
    return visit.area.Contains(glm::inverse(axes) * (point - Vec2(visit.matrix[3])));
}

}  // namespace

Hits::Hits() {
    WalkScreen(false, [this](Widget& widget, const Visit& visit) {
        if (visit.blocks && widget.Blocks()) hits_.Add({widget, visit});
    });
}

const Hits::Hit* Hits::Topmost(Vec2 point) const {
    for (auto hit = hits_.rbegin(); hit != hits_.rend(); ++hit)
        if (hit->widget && Covers(hit->visit, point)) return &*hit;
    return nullptr;
}

Ref<GameObject> Hits::Receiver(Vec2 point) const {
    const Hit* hit = Topmost(point);
    if (!hit || !hit->visit.interactable) return nullptr;
    for (Ref<Transform> at = hit->widget->transform; at; at = at->Parent()) {
        // Being interactable is not asked directly, but Blocks may depend on it: a Slider that is
        // not interactable is passed over and the search goes on to its parent.
        for (const auto& touchable : at->GetAll<Touchable>())
            if (touchable->IsLive() && touchable->Blocks()) return at->object;
        // The canvas itself is still looked at, but nothing above it.
        if (at->Get<Canvas>()) break;
    }
    return nullptr;
}

std::optional<Vec2> Hits::Opening(const Hit& hit) const {
    const Area visible = hit.visit.Visible();
    if (visible.Empty() || Listeners(*hit.widget->object).empty()) return std::nullopt;
    // Tries nine points, the middle first, as another widget may cover part of this one. A small
    // gap between them can be missed.
    for (float y : {0.5f, 0.2f, 0.8f})
        for (float x : {0.5f, 0.2f, 0.8f})
            if (Receiver(visible.At({x, y})) == hit.widget->object) return visible.At({x, y});
    return std::nullopt;
}

List<Ref<Touchable>> Listeners(const GameObject& object) {
    return object.GetAll<Touchable>().Where([](const auto& one) { return one->IsLive() && one->interactable; });
}

}  // namespace engine::ui
