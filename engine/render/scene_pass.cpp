/*
 * Draws one view: shadow map, solid batches, sky, then textured and blended batches, and last the
 * world hooks. A ScenePass lives for a single call of DrawScene. Its constructor settles the sun,
 * the shadow box and the lamps, and Draw then reads them to choose shader variants and fill
 * uniforms. A shadows_.pixels of 0 means no shadows throughout, and program_ remembers the program
 * whose uniforms are set.
 */
#include "engine/render/scene_pass.hpp"

#include <fmt/format.h>

#include "engine/core/time.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/shaders.hpp"

namespace engine::render {
namespace {

constexpr float kSunPower = 0.62f;  // with the default ambient light, a sunlit floor shows its own colour
constexpr int kMostLamps = 4;

Vec3 Linear(Color color) { return ToVec3(color) * ToVec3(color); }

const Sky& SkyOf(const Environment& environment) {
    static const Sky& daySky = *new Sky;
    return environment.sky ? *environment.sky : daySky;
}

// Keeps one program per set of defines, built when first asked for. A std::map never moves its
// entries, so DrawBatch can hold and compare their addresses.
const gl::Program& SurfaceProgram(const std::string& defines) {
    static std::map<std::string, gl::Program> programs;
    return programs.try_emplace(defines, shaders::kSurfaceVertex, shaders::kSurfaceFragment, defines).first->second;
}

class ScenePass {
public:
    // Members are initialised in the order of their declaration, and sun_ reads environment_ and
    // pose_, so those must stay declared before it. The view and setting are held by reference and
    // must outlive the pass.
    ScenePass(const View& view, const Setting& setting)
        : view_(view),
          setting_(setting),
          environment_(setting.environment ? *setting.environment : DefaultEnvironment()),
          pose_(view.Pose()),
          sun_(setting.environment ? Euler(environment_.sunAngles.x, environment_.sunAngles.y, 0)
                                   : LookRotation(pose_[2], pose_[1]) * Euler(35, 30, 0)) {
        if (setting.environment && environment_.shadowStrength > 0)
            shadows_ = FitShadowBox(view, sun_, setting.quality);
        if (!view.root) ChooseLamps();
    }

    void Draw() {
        const DrawList list = ListItems(view_, shadows_, setting_.quality, setting_.triangles);
        // With nothing to cast a shadow, the map would be empty: the pass goes without.
        if (list.casters.empty()) shadows_.pixels = 0;
        // Comes before the view's batches are prepared, since DrawShadows prepares the same shared
        // Batcher, and before they are drawn, since they sample the map.
        if (shadows_.pixels) DrawShadows(list.casters);
        const std::vector<Batch> batches = Batcher::Shared().Prepare(list.items);
        // The sky fills what is still empty, before anything that it could show through.
        const auto clear = std::ranges::find_if(
            batches, [](const Batch& batch) { return batch.features & kBlended || batch.texture; });
        // The split is at the first blended or textured batch; whatever stands behind it in the
        // list is drawn after the sky, even if solid.
        for (const Batch& batch : std::span(batches.begin(), clear)) DrawBatch(batch);
        if (setting_.sky) DrawSky();
        for (const Batch& batch : std::span(clear, batches.end())) DrawBatch(batch);
        gl::BindTexture(0, 1);
        gl::SetState(gl::Blend::Premultiplied, gl::Depth::Test);
        RunHooks(Stage::World, view_);
    }

private:
    // A lamp whose reach lies wholly outside the view lights none of its pixels, but each pixel would still sum it.
    void ChooseLamps() {
        List<Ref<PointLight>> lamps = PointLight::All().Where([&](Ref<PointLight> lamp) {
            const Vec3 place = lamp->transform->Position();
            return lamp->intensity > 0 && lamp->range > 0 &&
                   InView(view_, {place - Vec3(lamp->range), place + Vec3(lamp->range)});
        });
        // Sorts by the distance from the eye to the edge of a lamp's reach. A lamp 10 away with
        // range 8 scores 2 and beats one 5 away with range 1, which scores 4. Below zero the eye
        // is inside the reach.
        std::ranges::stable_sort(lamps, {}, [&](Ref<PointLight> lamp) {
            return Distance(lamp->transform->Position(), Vec3(pose_[3])) - lamp->range;
        });
        lampCount_ = std::min(lamps.Count(), kMostLamps);
        for (int i = 0; i < lampCount_; ++i) {
            // The shader multiplies by 1 / range, so that a distance of 1 is the edge of the
            // reach. The filter above has excluded a range of 0.
            lampPlaces_[i] = Vec4(lamps[i]->transform->Position(), 1 / lamps[i]->range);
            lampColors_[i] = Vec4(Linear(lamps[i]->color) * lamps[i]->intensity, 0);
        }
    }

    void DrawShadows(const std::vector<Item>& casters) const {
        static gl::Target map(gl::Target::Kind::Shadow);
        static const gl::Program program(shaders::kShadowVertex, shaders::kShadowFragment);
        {
            // This scope ends before the map is bound to unit 1 below, so that the binding is not
            // part of what is saved and restored here.
            const gl::SavedState saved;
            map.Bind(shadows_.pixels, shadows_.pixels);
            gl::SetState(gl::Blend::Off, gl::Depth::TestAndWrite, gl::Cull::Back);
            glClear(GL_DEPTH_BUFFER_BIT);
            program.Use();
            program.Set("viewProjection", shadows_.viewProjection);
            glEnable(GL_POLYGON_OFFSET_FILL);
            // Pushes the stored depth away from the light, more on steep slopes, so that lit
            // surfaces do not shadow themselves in stripes.
            glPolygonOffset(1.5f, 1);
            for (const Batch& batch : Batcher::Shared().Prepare(casters))
                if (!(batch.features & kBlended)) Batcher::Shared().Draw(batch);
            glDisable(GL_POLYGON_OFFSET_FILL);
        }
        gl::BindTexture(map.Texture(), 1);
    }

    // Picks the shader variant from the batch and the pass. A textured batch with two lamps and no
    // shadows gets TEXTURE and POINT_LIGHTS 2.
    void DrawBatch(const Batch& batch) {
        std::string defines;
        if (batch.features & kPattern) defines += "#define PATTERN\n";
        if (batch.features & kRipples) defines += "#define RIPPLES\n";
        if (batch.texture) defines += "#define TEXTURE\n";
        // Each pixel pays for every lamp it sums, so it sums only those there are.
        if (lampCount_) defines += fmt::format("#define POINT_LIGHTS {}\n", lampCount_);
        if (shadows_.pixels)
            defines += fmt::format("#define SHADOW_TAPS {}\n", setting_.quality == Quality::Best ? 8 : 4);
        const gl::Program& program = SurfaceProgram(defines);
        // Uniforms are filled only when the program changes. A new pass starts from null and
        // DrawSky stores its own program here, so the first batch after either fills them again.
        if (std::exchange(program_, &program) != &program) Use(program);

        const bool blended = batch.features & kBlended;
        gl::BindTexture(batch.texture);
        // A textured batch that is not blended still mixes its soft edges with what lies behind,
        // yet writes depth. That is why it has to wait for the sky.
        gl::SetState(blended || batch.texture ? gl::Blend::Premultiplied : gl::Blend::Off,
                     blended ? gl::Depth::Test : gl::Depth::TestAndWrite,
                     batch.features & kDoubleSided ? gl::Cull::Off : gl::Cull::Back);
        Batcher::Shared().Draw(batch);
    }

    void Use(const gl::Program& program) const {
        const Environment& light = environment_;
        program.Use();
        program.Set("viewProjection", view_.ViewProjection());
        program.Set("eye", Vec3(pose_[3]));
        program.Set("seconds", Time::RealNow());
        program.Set("toSun", sun_ * kBack);
        program.Set("sunColor", Linear(light.sunColor) * light.sunIntensity * kSunPower);
        program.Set("ambientSky", Linear(light.ambientSky));
        program.Set("ambientEquator", Linear(light.ambientEquator));
        program.Set("ambientGround", Linear(light.ambientGround));
        program.Set("rimColor", ToVec3(light.rimColor) * 0.8f);
        program.Set("lampPlaces", lampPlaces_);
        program.Set("lampColors", lampColors_);

        const float depth = std::max(light.fogEnd - light.fogStart, 0.01f);
        // Makes fog linear in the clip-space w. From 10 to 30 the pair is (0.05, -0.5), which
        // gives 0.5 at 20; a pair of zeros gives no fog. The lower limit on depth prevents a
        // division by 0 when start and end meet.
        program.Set("fogLine", setting_.environment && light.fog ? Vec2(1, -light.fogStart) / depth : Vec2(0));
        program.Set("fogColor", ToVec3(light.fogColor.value_or(SkyOf(light).horizon)));

        const float blur = setting_.quality == Quality::Best ? 2.2f : 1.6f;  // texels
        program.Set("shadowMap", 1);
        // Maps clip space from -1..1 to the 0..1 of the texture. The depth offset is a touch below
        // 0.5, which moves the compared point slightly towards the light.
        program.Set("toShadow", Compose({0.5f, 0.5f, 0.4998f}, {}, Vec3(0.5f)) * shadows_.viewProjection);
        // The lift along the normal grows with the blur radius, because wider samples reach
        // further across a sloping surface.
        program.Set("shadowLift", shadows_.texel * blur);
        program.Set("shadowBlur", blur / float(std::max(shadows_.pixels, 1)));
        program.Set("shadowStrength", light.shadowStrength);
    }

    void DrawSky() {
        static const gl::Program day(gl::kFullScreenVertexShader, shaders::kSkyFragment);
        static const gl::Program night(gl::kFullScreenVertexShader, shaders::kSkyFragment, "#define STARS");
        const Sky& sky = SkyOf(environment_);
        program_ = sky.stars ? &night : &day;
        program_->Use();
        // A perspective projection has 0 in this corner and an orthographic one has 1. Dividing by
        // the projection's scale makes right and up reach the edges of the view: at a vertical
        // angle of 90 degrees the scale is 1 and the top ray rises by 45 degrees. An orthographic
        // view has no such angle and takes fixed factors.
        const bool perspective = view_.projection[3][3] == 0;
        program_->Set("ahead", Vec3(pose_[2]));
        program_->Set("right", Vec3(pose_[0]) / (perspective ? view_.projection[0][0] : 1));
        program_->Set("up", Vec3(pose_[1]) / (perspective ? view_.projection[1][1] : 2));
        program_->Set("top", ToVec3(sky.top));
        program_->Set("horizon", ToVec3(sky.horizon));
        program_->Set("bottom", ToVec3(sky.bottom.value_or(sky.horizon)));
        program_->Set("toSun", sun_ * kBack);
        program_->Set("sunGlow", ToVec3(environment_.sunColor) * 0.3f * environment_.sunIntensity);
        gl::SetState(gl::Blend::Off, gl::Depth::Test);
        gl::DrawFullScreen();
    }

    const View& view_;
    const Setting& setting_;
    const Environment& environment_;
    const Mat4 pose_;
    const Quat sun_;
    ShadowBox shadows_;
    // The surface shader declares both arrays with 4 entries, so kMostLamps cannot grow without
    // changing it too.
    Vec4 lampPlaces_[kMostLamps], lampColors_[kMostLamps];
    int lampCount_ = 0;
    const gl::Program* program_ = nullptr;
};

}  // namespace

const Environment& DefaultEnvironment() {
    static const Environment& environment = *new Environment;
    return environment;
}

void DrawScene(const View& view, const Setting& setting) { ScenePass(view, setting).Draw(); }

}  // namespace engine::render
