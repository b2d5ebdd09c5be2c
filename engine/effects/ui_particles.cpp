/*
 * Paints canvas particles through a widget that UiParticles adds to its own object, so they take
 * their turn among the other widgets. Each Paint takes a fresh snapshot and fills one unit square
 * per particle, moved into place by the painter's matrix.
 */
#include <cmath>

#include "engine/content/declare.hpp"
#include "engine/effects/particles.hpp"
#include "engine/ui/paint/painter.hpp"
#include "engine/ui/widget.hpp"

namespace engine {

// Stands in for a UiParticles among the widgets of its object.
class ParticleWidget : public Widget {
public:
    void Paint(ui::Painter& painter, const Area&) override {
        const auto emitter = Get<UiParticles>();
        if (!emitter || !emitter->picture) return;
        const auto particles = emitter->Snapshot();
        // An object scaled to nothing has no inverse matrix, and the code below needs one.
        const float scale = std::abs(transform->WorldScale().y);
        if (particles.empty() || scale < 1e-4f) return;

        const Area unit = Area::Around({0, 0}, {1, 1});
        ui::Brush brush{.box = unit, .additive = emitter->glow > 0.5f, .pictureBox = unit};
        brush.picture =
            ui::atlas::Picture(*emitter->picture, emitter->size.y * emitter->stretch * painter.Magnification());
        // Snapshots are in world space, so each particle goes back into the object's own space
        // before the painter's matrix applies. The object's scale, already in the sizes, is
        // thereby taken out again.
        const Mat4 own = painter.state.matrix, fromWorld = own * glm::inverse(transform->World());
        for (const auto& particle : particles) {
            if (particle.size.x <= 0) continue;
            // Zero points along +Y and angles grow counterclockwise, so flight along +X gives -90.
            const float angle = emitter->facing == Particles::Facing::Motion
                                    ? std::atan2(-particle.velocity.x, particle.velocity.y) * kRadToDeg
                                    : particle.angle;
            painter.state.matrix = fromWorld * Compose(particle.position, Euler(0, 0, angle), {particle.size, 1});
            brush.top = brush.bottom = particle.color;
            painter.Fill(brush);
        }
        painter.state.matrix = own;
    }
};

UiParticles::UiParticles() {
    flat_ = true;
    realTime = true;
    size = {40, 40};
}

void UiParticles::OnCreate() {
    if (!Get<ParticleWidget>()) object->Add<ParticleWidget>();
}

COMPONENT(ParticleWidget, Widget);
COMPONENT(UiParticles, Particles);

}  // namespace engine
