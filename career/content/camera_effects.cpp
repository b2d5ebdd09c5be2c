/*
 * Small scene components, mostly independent of one another, that move cameras, switch objects on
 * and off or write material values from engine callbacks. The chicken reaches furthest: for its
 * walk it takes over the feature camera slot and hides the HUD's camera switch button, and one
 * clean-up gives both back, whether the walk ends by itself or is cut short. The cut-out is shared
 * work: the detector decides from a line cast whether it shows and with which offset, a wall may
 * supply that offset, and the follower applies it.
 */
#include "career/content/camera_effects.hpp"
#include "career/frontend/power_ups.hpp"
#include "career/level/game_manager.hpp"
#include "career/level/hud/hud.hpp"
#include "career/level/hud/instructions.hpp"
#include "career/robbers/cameras.hpp"
#include "services/analytics/career_log.hpp"
#include "services/constants/constant.hpp"

// Cameras and looks of the levels: the power-ups' views of the robber and the chicken's own camera, the cut-out that
// lets the player be seen through walls, look-at and follow helpers, and small animations of materials and images.

namespace {

// Null while there is no GameManager, so both callers test the result before they touch the
// button.
Ref<HUD> LevelHud() { return GameManager::Instance ? GameManager::Instance->mhud : nullptr; }

void Show(const Ref<GameObject>& target, bool shown) {
    if (target) target->SetActive(shown);
}

}  // namespace

// Starts at counter and poses the camera at one spot after another until the ray along its view is
// acceptable. With three spots and a wall in front of the first two, counter ends at 2 and the
// camera stays there.
bool CamIntelligence::RaycastFromPosition() {
    if (!cam || counter >= int(camPosArray.size())) return false;
    while (true) {
        const auto spot = camPosArray[counter];
        // An empty entry leaves the camera at its previous pose; the ray is then cast from there
        // again and the search goes on from the next entry.
        if (spot) {
            cam->transform->SetLocalPosition(spot->LocalPosition());
            cam->transform->SetLocalRotation(spot->LocalRotation());
        }
        Constant::DebuggingLog(fmt::format("Feature camera tries spot {}", counter));
        // Cast only after the pose is set, since it starts from the camera's new place and
        // direction. The signed mask is reread as unsigned bits: -65793 becomes 0xFFFEFEFF, with
        // bits 8 and 16 clear.
        const auto hit = Physics::Raycast(cam->transform->Position(), cam->transform->Forward(), 500000,
                                          LayerMask{std::uint32_t(layerMask)});
        if (!hit) return true;
        const auto& name = hit->collider->object->name;
        if (name == "Parvo" || name == "ParvoPowerUpModel" || hit->collider->HasTag("Door")) return true;
        // The last spot is accepted whatever it sees, which also keeps counter inside the list.
        if (counter + 1 >= int(camPosArray.size())) return true;
        ++counter;
    }
}
COMPONENT(CamIntelligence, Component, FIELDS(camPosArray, cam, counter, layerMask), ACTIONS(CastRay));

// The chicken of the power-up: after a while it wanders the house with its own camera, and comes home again.
class ChickenAI : public Component {
public:
    // Path length left, in world units, at which the next point is drawn.
    float stoppingDistanceThreshold = 1;
    Ref<NavAgent> agent;
    Ref<GameObject> HenPosition, HenCamera, FeatureCamera, RawImagehen, HenCamsecondary;
    Ref<ParvoFeatureSettings> FeatureSettings;
    Ref<SecondaryCam> secondaryCam;
    Ref<Camera> actualSecondaryCam;
    List<Ref<Transform>> destinationPoints;
    RoutineHandle henCoroutine;

private:
    // Until the routine switches the agent on, the chicken stands at home and the distance test in
    // OnUpdate stays idle. The running check keeps a second routine from starting beside the
    // first.
    void OnEnable() override {
        GoHome();
        if (agent) agent->SetEnabled(false);
        if (!henCoroutine.IsRunning()) henCoroutine = Run(Wander());
    }
    // A routine cut short by the disable would skip its clean-up and never start again.
    void OnDisable() override {
        // During the first wait wandering is still false but the handle is running, so a disable
        // at that stage cleans up too. Only a finished or never started walk leaves here early.
        if (!henCoroutine.IsRunning() && !wandering) return;
        henCoroutine.Stop();
        henCoroutine = {};
        CleanUp();
    }
    // Waits 7 s, then walks on view for 22 s, so an undisturbed run reaches its clean-up about 29
    // s after the enable.
    Routine Wander() {
        co_yield Seconds(7);
        wandering = true;
        Show(HenCamera, true);
        Show(FeatureCamera, false);
        agent = Get<NavAgent>();
        if (agent) {
            agent->SetEnabled(true);
            SendOn();
        }
        // Whoever reads the feature camera from the settings now gets the chicken's view, until
        // CleanUp puts the former one back.
        if (FeatureSettings) FeatureSettings->FeatureCam = HenCamera;
        Show(RawImagehen, true);
        Show(HenCamsecondary, true);
        if (const auto hud = LevelHud()) Show(hud->switchSecondaryCamBtn, false);
        co_yield Seconds(22);
        // The handle is emptied before the clean-up drops wandering, so a disable after that finds
        // nothing left to undo and does not repeat the work.
        henCoroutine = {};
        CleanUp();
    }
    void CleanUp() {
        wandering = false;
        Show(RawImagehen, false);
        Show(HenCamsecondary, false);
        if (const auto hud = LevelHud()) Show(hud->switchSecondaryCamBtn, true);
        if (FeatureSettings) FeatureSettings->FeatureCam = FeatureCamera;
        // Wander does not change this field itself; resetting it here makes the secondary view end
        // on its own camera whatever was chosen during the walk.
        if (secondaryCam) secondaryCam->cam = actualSecondaryCam;
        GoHome();
    }
    void GoHome() {
        if (!HenPosition) return;
        transform->SetPose(HenPosition->transform->Position(), HenPosition->transform->Rotation());
    }
    // The draw may give the point just reached; OnUpdate can then draw again. An empty list or
    // entry leaves the present destination in force.
    void SendOn() {
        if (!destinationPoints.empty() && agent)
            if (const auto point = destinationPoints[Random::Range(0, int(destinationPoints.size()))])
                agent->SetDestination(point->Position());
    }
    void OnUpdate() override {
        // The enabled test comes first because an agent that is switched off has no path to
        // measure.
        if (agent && agent->IsEnabled() && agent->RemainingDistance() <= stoppingDistanceThreshold) SendOn();
    }

    bool wandering = false;
};
COMPONENT(ChickenAI, Component,
          FIELDS(stoppingDistanceThreshold, agent, HenPosition, HenCamera, FeatureCamera, RawImagehen, HenCamsecondary,
                 FeatureSettings, secondaryCam, actualSecondaryCam, destinationPoints),
          NEEDS(HenPosition, HenCamera, RawImagehen));

// A camera that trails its target. It eases by a fixed share a frame, which the game's fixed frame rate keeps alike.
class CamHenFollow : public Component {
public:
    Ref<Transform> target;
    Vec3 offset{0, 5, -10};
    // Share of the remaining gap closed each frame: at 0.125 a gap of 8 units becomes 7, then
    // 6.125. At 0 the camera stays put, at 1 it jumps straight to its place.
    float smoothSpeed = 0.125f;
    bool lookAtTarget = true;

private:
    // Runs late in the frame so that it follows where the target has moved to in this frame, not
    // where it was before. The clamp keeps an odd share from overshooting.
    void OnLateUpdate() override {
        if (!target) return;
        transform->SetPosition(
            Lerp(transform->Position(), target->Position() + offset, Clamp(smoothSpeed, 0.0f, 1.0f)));
        if (lookAtTarget) transform->LookAt(target->Position());
    }
};
COMPONENT(CamHenFollow, Component, FIELDS(target, offset, smoothSpeed, lookAtTarget));

// Keeps a point's place plus an offset; its camera clears only depth while it follows.
class PositionFollower : public Component {
public:
    Ref<Transform> target;
    bool followTarget = true;
    Vec3 offset;
    Ref<Camera> colorCamera;

private:
    void OnEnable() override {
        if (colorCamera) colorCamera->clearMode = ClearMode::Depth;
    }
    void OnDisable() override {
        if (colorCamera) colorCamera->clearMode = ClearMode::Nothing;
    }
    void OnUpdate() override {
        // The target's world place goes in as a local one, so this object belongs at the scene
        // root or under a parent without move, turn or scale.
        if (followTarget && target) transform->SetLocalPosition(target->Position() + offset);
    }
};
COMPONENT(PositionFollower, Component, FIELDS(target, followTarget, offset, colorCamera));

// A wall's own offset for the cut-out.
class MaskOffsetChanger : public Component {
public:
    Vec3 offset;
};
COMPONENT(MaskOffsetChanger, Component, FIELDS(offset));

// Objects drawn after the cut-out, so that it shows through them.
class MaskObject : public Component {
public:
    List<Ref<GameObject>> ObjMasked;

private:
    // Done once at creation: an object put into the list afterwards keeps its own place in the
    // drawing order.
    void OnCreate() override {
        for (const auto& masked : ObjMasked)
            if (masked)
                if (const auto renderer = masked->Get<Renderer>(); renderer && renderer->material)
                    renderer->material->renderQueue = 3002;
    }
};
COMPONENT(MaskObject, Component, FIELDS(ObjMasked));

// A window in the walls between the camera and the player: it pops in where a wall comes between.
class PlayerCameraDetection : public Component {
public:
    bool continueShaderDetection = true;
    Ref<GameObject> mainCamera, target;
    Ref<PositionFollower> cutOutObject;
    LayerMask playerLayer;
    // Overwritten at creation with the cut-out's own offset, before any wall can change it. Walls
    // without an offset of their own fall back to this.
    Vec3 defaultOffset;
    bool isLevelStarted = false;

    // The flag works in reverse: true stops the detection and false resumes it. The window is
    // hidden in both cases, so after a resume it pops in afresh at the next wall.
    void CalculatingShader(bool value) {
        isLevelStarted = !value;
        HideCutOut();
    }
    void IsGameStarted() { isLevelStarted = true; }

private:
    void OnCreate() override {
        if (cutOutObject) defaultOffset = cutOutObject->offset;
    }
    // No update would come to hide the window once this component is off.
    void OnDisable() override { HideCutOut(); }
    void OnUpdate() override {
        if (!isLevelStarted || !mainCamera || !target || !cutOutObject) return;
        // Nothing on the line, or the player as the first thing hit, means a clear view. Whatever
        // else is hit first counts as a wall, so playerLayer decides what can open the window.
        const auto hit =
            Physics::Linecast(mainCamera->transform->Position(), target->transform->Position(), playerLayer);
        if (!hit) return HideCutOut();
        const auto cutOut = cutOutObject->object;
        if (continueShaderDetection) cutOut->transform->SetPosition(hit->point);
        if (hit->collider->HasTag(Constant::TAG::PLAYER)) return HideCutOut();
        const auto changer = hit->collider->object->Get<MaskOffsetChanger>();
        cutOutObject->offset = changer ? changer->offset : defaultOffset;
        // A window already open gets only its new place and offset; going on would restart the pop
        // in every frame.
        if (cutOut->ActiveSelf()) return;
        // Shrunk to nothing before it is switched on, or it would stand at its old size during the
        // 0.2 s before the scaling begins.
        cutOut->transform->SetLocalScale(0);
        Glide::ScaleTo(cutOut, {.scale = Vec3(2), .time = 0.5f, .delay = 0.2f, .easetype = Ease::OutBack});
        cutOut->SetActive(true);
    }
    void HideCutOut() {
        if (cutOutObject) cutOutObject->object->SetActive(false);
    }
};
COMPONENT(PlayerCameraDetection, Component,
          FIELDS(continueShaderDetection, mainCamera, target, cutOutObject, playerLayer, defaultOffset, isLevelStarted),
          ACTIONS(CalculatingShader, IsGameStarted));

// Keeps looking at its target; on a camera pivot the turn goes to the parent.
class LookToTarget : public Component {
public:
    Ref<Transform> target;
    bool shouldAutoDetectTarget = false;
    bool isCamPivotOnParent = false;
    std::string targetName;

private:
    // The search by name happens once and replaces a target set in the scene only if something is
    // found.
    void OnCreate() override {
        if (shouldAutoDetectTarget)
            if (const auto found = FindObject(targetName)) target = found->transform;
    }
    void OnUpdate() override {
        if (!target) return;
        transform->LookAt(target->Position());
        const auto parent = transform->Parent();
        if (!isCamPivotOnParent || !parent) return;
        // The look-at puts the whole turn on this object, and the sideways part is then moved to
        // the parent. With the parent at 0 and a look of pitch 10 and yaw 30, the parent goes to
        // 30 and this object keeps only the pitch of 10. If the local yaw were not cleared, it
        // would add to the parent's and give 60.
        const Vec3 turn = transform->EulerAngles();
        parent->SetRotation(Euler(0, turn.y, 0));
        const Vec3 local = transform->LocalEulerAngles();
        transform->SetLocalEulerAngles({local.x, 0, local.z});
    }
};
COMPONENT(LookToTarget, Component, FIELDS(target, shouldAutoDetectTarget, isCamPivotOnParent, targetName));

// The robber's small camera takes another angle along one stretch of his round.
class CameraAngleChange : public Component {
public:
    float Angle = 0;
    Vec3 Pos;
    Ref<GameObject> SecondaryCamera;

private:
    void OnTriggerEnter(Collider& other) override {
        if (!IsFirstRobber(other)) return;
        if (const auto camera = FindObject("2ndaryCamera (1)"))
            if (const auto parent = camera->transform->Parent()) SecondaryCamera = parent->object;
        // In episode 5 the camera keeps its place and angle on entry, but it has been stored by
        // now, so leaving still resets its local position.
        if (!SecondaryCamera || Constant::currentEpisode == 5) return;
        SecondaryCamera->transform->SetLocalPosition(Pos);
        Glide::RotateTo(SecondaryCamera, {.rotation = Vec3(0, Angle, 0), .time = 0.1f, .islocal = true});
    }
    void OnTriggerExit(Collider& other) override {
        // Only the position goes back to the parent's origin; the turn made on entry is not undone
        // here.
        if (IsFirstRobber(other) && SecondaryCamera) SecondaryCamera->transform->SetLocalPosition({});
    }
    // Of several robbers only the first one the tag search returns counts, recognised by any
    // collider below it.
    static bool IsFirstRobber(const Collider& other) {
        const auto first = FindWithTag(Constant::TAG::ENEMY);
        return first && other.object->transform->IsUnder(*first->transform);
    }
};
COMPONENT(CameraAngleChange, Component, FIELDS(Angle, Pos, SecondaryCamera));

// Lifted a little as it comes on.
class ChangeCamPosition : public Component {
    void OnEnable() override { transform->Translate({0, 0.2f, 0}); }
};
COMPONENT(ChangeCamPosition, Component);

// Faces the view as the main camera does.
class h002_findCam : public Component {
    // Fetched once, so a camera that becomes the main one later is not picked up.
    void OnCreate() override { view = Camera::Main(); }
    void OnUpdate() override {
        // Takes over the camera's directions instead of looking at the camera, which keeps the
        // object parallel to the screen even near its edge.
        if (view) transform->SetRotation(LookRotation(view->transform->Forward(), view->transform->Up()));
    }

    Ref<Camera> view;
};
COMPONENT(h002_findCam, Component);

// A pulsing outline.
class ChangeOutlineScript : public Component {
public:
    bool shouldAnimate = true;
    float magnitude = 0, speed = 1, limit = 0.1f;

private:
    void OnUpdate() override {
        if (!shouldAnimate) return;
        // magnitude only grows, and PingPong folds it back into 0 to limit. With limit 0.1 a value
        // of 0.05 gives 0.05, 0.15 gives 0.05 again and 0.2 gives 0, so at speed 1 a pulse lasts
        // 0.2 s.
        magnitude += Time::Delta() * speed;
        if (const auto renderer = Get<Renderer>(); renderer && renderer->material)
            renderer->material->SetFloat("_Outline", PingPong(magnitude, limit));
    }
};
COMPONENT(ChangeOutlineScript, Component, FIELDS(shouldAnimate, magnitude, speed, limit));

// Fireworks that scroll across their texture.
class FireworksScroller : public Component {
public:
    Ref<Material> materialForAnimating;
    float newVal = 0;

private:
    void OnUpdate() override {
        // Grows by 1 a second, which moves a repeating texture by its full width in that time.
        newVal += Time::Delta();
        if (!materialForAnimating) return;
        materialForAnimating->SetTextureOffset("_baseTex", {newVal, 0});
        materialForAnimating->offset = {newVal, 0};
    }
};
COMPONENT(FireworksScroller, Component, FIELDS(materialForAnimating, newVal));

// Hands a cube's place and size to another's material.
class ColorChangeOnCollision : public Component {
public:
    Ref<GameObject> Cube1;
    Ref<Material> Cube2Material;

private:
    void OnUpdate() override {
        if (!Cube1 || !Cube2Material) return;
        // Sent every frame so that the material keeps up with a moving or growing cube; the fourth
        // component is filled with 0. The scale is the local one, without that of any parents.
        Cube2Material->SetVector("_Cube1Position", Vec4(Cube1->transform->Position(), 0));
        Cube2Material->SetVector("_Cube1Scale", Vec4(Cube1->transform->LocalScale(), 0));
    }
};
COMPONENT(ColorChangeOnCollision, Component, FIELDS(Cube1, Cube2Material));

// Dresses a given object in its material.
class ChangeColor : public Component {
public:
    Ref<Material> newMat;

    void ChangeShade(Ref<GameObject> g) {
        if (g)
            if (const auto renderer = g->Get<Renderer>()) renderer->SetMaterial(newMat);
    }
};
COMPONENT(ChangeColor, Component, FIELDS(newMat), ACTIONS(ChangeShade));

// The evening sky.
class ChangeSkybox : public Component {
public:
    Ref<Sky> eveningSkybox;

private:
    void OnCreate() override {
        if (eveningSkybox) Environment::Current()->sky = eveningSkybox;
    }
};
COMPONENT(ChangeSkybox, Component, FIELDS(eveningSkybox));

// A button that shows or hides a second camera.
class EnvironmentTest : public Component {
public:
    Ref<GameObject> secondaryCam;

    void EnableDisableCam() {
        // Reads the object's own flag, so a press flips it even while a parent is switched off.
        if (secondaryCam) secondaryCam->SetActive(!secondaryCam->ActiveSelf());
    }
};
COMPONENT(EnvironmentTest, Component, FIELDS(secondaryCam), ACTIONS(EnableDisableCam));

// Holds a camera's name and a far plane for authors.
class ChangeCameraFar : public Component {
public:
    std::string cameraNameForChangeFar;
    float newFar = 0;
};
COMPONENT(ChangeCameraFar, Component, FIELDS(cameraNameForChangeFar, newFar));

// A flip-book on a screen image, in real time.
class GifController : public Component {
public:
    Ref<Image> imageDisplay;
    List<Sprite> sprites;
    float delayTime = 0.1f;

private:
    void OnEnable() override {
        // Besides reporting the gap, this keeps Play from taking a remainder by zero when there
        // are no sprites.
        if (sprites.empty() || !imageDisplay) return Constant::LogError("No sprites assigned!");
        Run(Play());
    }
    // Has no end of its own: the disable cuts it, and the next enable starts again at the first
    // sprite. Real seconds keep it running while game time is stopped.
    Routine Play() {
        for (std::size_t frame = 0;; frame = (frame + 1) % sprites.size()) {
            imageDisplay->sprite = sprites[frame];
            co_yield RealSeconds(delayTime);
        }
    }
};
COMPONENT(GifController, Component, FIELDS(imageDisplay, sprites, delayTime));

// A child that blinks.
class GlowAnimationLoop : public Component {
public:
    Ref<GameObject> ChildToEnable;
    float delay = 0.7f;
    bool activeStatus = true;

private:
    void OnEnable() override {
        // Takes the child to be showing at each enable without setting it. With a delay of 0.7 s
        // the child goes off after about 0.7 s and comes back after about 1.4 s.
        activeStatus = true;
        Run(Loop());
    }
    Routine Loop() {
        while (true) {
            co_yield Seconds(delay);
            Show(ChildToEnable, !activeStatus);
            activeStatus = !activeStatus;
            co_yield EndOfFrame();
        }
    }
};
COMPONENT(GlowAnimationLoop, Component, FIELDS(ChildToEnable, delay, activeStatus));

// A flash of the screen: up to nearly opaque, a moment held, and away.
class FadeInOutScreen : public Component {
public:
    Ref<Image> fadingImage;
    Color color;

private:
    void OnEnable() override { Run(Flash()); }
    // Starts from the alpha the image already has. From 0 it needs about 20 steps of 0.05 s to
    // rise, holds for 0.5 s and falls as long again, about 2.5 s in all. Both loops test at the
    // end, so each makes at least one step.
    Routine Flash() {
        if (!fadingImage) co_return;
        color = fadingImage->color;
        do {
            co_yield Seconds(0.05f);
            color.a += 0.05f;
            fadingImage->color = color;
        } while (color.a < 0.95f);
        co_yield Seconds(0.5f);
        color = fadingImage->color;
        do {
            co_yield Seconds(0.05f);
            color.a -= 0.05f;
            fadingImage->color = color;
        } while (color.a > 0);
    }
};
COMPONENT(FadeInOutScreen, Component, FIELDS(fadingImage, color));
