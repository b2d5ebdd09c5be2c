/*
 * Holds small, mostly independent components that level templates put on objects. They wait for an
 * enable, a creation, a contact, a frame or a bound action, then show, hide, move or sound
 * whatever their fields point to. Delays go through Invoke for single calls and through a Routine
 * for sequences and loops. A few pieces work together: LabObjects sets the shared
 * labColliderChecked flag that CardPopUp reads, h002_openDoor_S drives the h002_openAnim_S above a
 * door's collider, and DetectPinObject reaches TestHud through the object tagged as the HUD.
 */
#include "career/core/doors.hpp"
#include "career/level/game_manager.hpp"
#include "career/level/hud/hud.hpp"
#include "services/analytics/career_log.hpp"
#include "services/constants/constant.hpp"
#include "services/prefs/preference_manager.hpp"
#include "services/sound/career_sound_manager.hpp"
#include "services/tweens/object_tweens.hpp"

// The one-off moments of the levels: things that burn, pour or close a while after they come on, doorways and
// graves the player walks into, a bat and ball, a swing, drawers and doors that ease open, blinking footprints and a
// gift pile.

namespace {

// Passes over an unset reference, so a template may leave such a field empty and the rest of the
// caller's steps still run.
void Show(const Ref<GameObject>& target, bool shown) {
    if (target) target->SetActive(shown);
}

bool IsPlayer(const Collider& other) { return other.HasTag(Constant::TAG::PLAYER); }

// Turns off the collider alone and leaves the object active. Triggers use it to fire just once,
// since nothing in these classes turns the box on again.
void SwitchOffBox(Component& owner) {
    if (const auto box = owner.Get<BoxCollider>()) box->SetEnabled(false);
}

void PlaySound(SoundManager::SoundEfect sound) {
    if (SoundManager::instance) SoundManager::instance->PlaySound(sound);
}

}  // namespace

// ---- Timed ----

class ActiveBurnPizza : public Component {
public:
    Ref<GameObject> FinePizza, BurnedPizza;

    void BurnPizza() {
        Show(FinePizza, false);
        Show(BurnedPizza, true);
    }

private:
    // The swap comes one second after an enable. Running it again changes nothing, so a template
    // event may also call BurnPizza directly.
    void OnEnable() override { Invoke(&ActiveBurnPizza::BurnPizza, 1); }
};
COMPONENT(ActiveBurnPizza, Component, FIELDS(FinePizza, BurnedPizza), ACTIONS(BurnPizza));

class FireClothes : public Component {
public:
    Ref<GameObject> MatchStickFire, ClothesFire;

    // First link of a chain: the match lights one second after the enable, and the clothes catch
    // two seconds later, at three seconds in all. Calling this as an action starts the chain from
    // here.
    void TurnOnFire() {
        Show(MatchStickFire, true);
        Invoke(&FireClothes::BurnClothes, 2);
    }
    void BurnClothes() {
        Show(ClothesFire, true);
        // The parent is hidden last, once the clothes' fire is showing; an object without a parent
        // hides nothing.
        if (const auto parent = transform->Parent()) parent->object->SetActive(false);
    }

private:
    void OnEnable() override { Invoke(&FireClothes::TurnOnFire, 1); }
};
COMPONENT(FireClothes, Component, FIELDS(MatchStickFire, ClothesFire), ACTIONS(TurnOnFire, BurnClothes));

class enablePouring : public Component {
public:
    Ref<GameObject> PouringGlue;

    // Nothing here starts the pouring by itself, so a template event has to call this. The glue
    // then stops on its own after two seconds.
    void EnableGluePouring() {
        Show(PouringGlue, true);
        Invoke(&enablePouring::StopPouring, 2);
    }
    void StopPouring() { Show(PouringGlue, false); }
};
COMPONENT(enablePouring, Component, FIELDS(PouringGlue), ACTIONS(EnableGluePouring, StopPouring));

class CurtainScript : public Component {
public:
    void Open(Ref<GameObject> g) {
        if (const auto animator = Get<Animator>()) animator->SetBool("close", true);
        // Only one object is remembered, and it is read when the two seconds are up, so a second
        // call in that time replaces the first object.
        hidden = g;
        Invoke(&CurtainScript::HideBehind, 2);
    }
    void HideBehind() { Show(hidden, false); }

private:
    Ref<GameObject> hidden;
};
COMPONENT(CurtainScript, Component, ACTIONS(Open, HideBehind));

class ArmyCinematic : public Component {
public:
    // Waits in seconds, each counted from the end of the one before, not from the start. With 1,
    // 2, 3 and 1 the reload sounds at 1, the laugh at 3, the footsteps at 6, and the object is
    // destroyed at 7.
    float wait1 = 0, wait2 = 0, wait3 = 0, wait4 = 0;
    Ref<AudioSource> reload, Laugh, footsteps;

private:
    void OnCreate() override { Run(Play()); }
    Routine Play() {
        co_yield Seconds(wait1);
        if (reload) reload->Play();
        co_yield Seconds(wait2);
        if (Laugh) Laugh->Play();
        co_yield Seconds(wait3);
        // Unlike the two sounds before it, this one is started by activating its object, so the
        // source has to be set up to play when it comes on.
        if (footsteps) footsteps->object->SetActive(true);
        co_yield Seconds(wait4);
        Destroy(object);
    }
};
COMPONENT(ArmyCinematic, Component, FIELDS(wait1, wait2, wait3, wait4, reload, Laugh, footsteps));

class EnableTween : public Component {
public:
    float delay = 2;

    void EnableTweens() {
        if (const auto tween = Get<MoveTween>()) tween->SetEnabled(true);
    }

private:
    void OnEnable() override { Invoke(&EnableTween::EnableTweens, delay); }
    // Switching the tween off here lets the next enable go through the delay again instead of
    // finding the tween already running.
    void OnDisable() override {
        if (const auto tween = Get<MoveTween>()) tween->SetEnabled(false);
    }
};
COMPONENT(EnableTween, Component, FIELDS(delay), ACTIONS(EnableTweens));

class EnableAnimator : public Component {
public:
    Ref<Animator> TerminalSwapAnimator;

private:
    void OnEnable() override {
        if (TerminalSwapAnimator) TerminalSwapAnimator->SetEnabled(true);
    }
};
COMPONENT(EnableAnimator, Component, FIELDS(TerminalSwapAnimator));

class OffDummyObject : public Component {
public:
    Ref<GameObject> DummyObject;

private:
    void OnEnable() override { Show(DummyObject, false); }
};
COMPONENT(OffDummyObject, Component, FIELDS(DummyObject));

class changeParent : public Component {
public:
    Ref<Transform> target, newParent;
    // When false, `delay` is ignored and the move happens within the enable itself.
    bool add_Delay = false;
    float delay = 0;

private:
    void OnEnable() override {
        if (add_Delay)
            Run(Later());
        else
            Move();
    }
    Routine Later() {
        co_yield Seconds(delay);
        Move();
    }
    // Runs again at each enable. An unset newParent is handed on as null, while an unset target
    // makes this do nothing.
    void Move() {
        if (target) target->SetParent(newParent);
    }
};
COMPONENT(changeParent, Component, FIELDS(target, newParent, add_Delay, delay));

class HelpMe : public Component {
public:
    Ref<AudioSource> helpMe;
    bool isEnable = false;

private:
    void OnCreate() override {
        // Overrides whatever value the template gave the flag, so the calls start for every
        // created object.
        isEnable = true;
        Run(Call());
    }
    Routine Call() {
        while (isEnable) {
            co_yield Seconds(25);
            // The flag is tested again after the wait, so clearing it also silences the call
            // already being waited for. The first call comes after 25 seconds, and once the loop
            // has ended, setting the flag does not restart it.
            if (isEnable && helpMe) helpMe->Play();
        }
    }
};
COMPONENT(HelpMe, Component, FIELDS(helpMe, isEnable));

class CinematicLevelEnd : public Component {
    void OnEnable() override { Run(Wait()); }
    Routine Wait() { co_yield Seconds(2.5f); }
};
COMPONENT(CinematicLevelEnd, Component);

// ---- Entries and contacts ----

class GarrageExitCollider : public Component {
public:
    Ref<GameObject> EndCinematic;

private:
    void OnTriggerEnter(Collider& other) override {
        if (IsPlayer(other)) Show(EndCinematic, true);
    }
};
COMPONENT(GarrageExitCollider, Component, FIELDS(EndCinematic));

class ExitCollider : public Component {
public:
    Ref<AudioSource> internalSound;
    Ref<GameObject> entranceCollider;
    Ref<AudioClip> exitSound;

private:
    void OnTriggerEnter(Collider& other) override {
        if (!IsPlayer(other)) return;
        if (internalSound) internalSound->Stop();
        Show(entranceCollider, true);
        // Played at a position in the world and not from a source on this object, because the next
        // line switches this object off.
        if (exitSound) Audio::PlayAt(exitSound, transform->Position());
        // Hiding itself hands over to the entrance collider shown above; this exit works again
        // only if something reactivates it.
        object->SetActive(false);
    }
    void OnTriggerExit(Collider&) override { Time::SetScale(1); }
};
COMPONENT(ExitCollider, Component, FIELDS(internalSound, entranceCollider, exitSound));

class EngineExitCollider : public Component {
    // Reacts to the end of a solid collision, not of a trigger, and to whichever body leaves. The
    // text is emptied along with hiding the box, so the old words are not there when the box next
    // shows.
    void OnCollisionExit(const Collision&) override {
        const auto hub = GameManager::Instance;
        if (!hub || !hub->mhud) return;
        Show(hub->mhud->descriptionBox, false);
        if (hub->mhud->descriptionText) hub->mhud->descriptionText->text.clear();
    }
};
COMPONENT(EngineExitCollider, Component);

class GraveSoundEffect : public Component {
    void OnTriggerEnter(Collider& other) override {
        if (!IsPlayer(other)) return;
        // The box goes off as well as the object, so showing the object again does not by itself
        // bring the sound back.
        SwitchOffBox(*this);
        PlaySound(SoundManager::SoundEfect::GRAVE_SOUND);
        object->SetActive(false);
    }
};
COMPONENT(GraveSoundEffect, Component);

class Grave : public Component {
public:
    Ref<GameObject> grave, key;

    // Walking in only switches off the box; the swap of grave for key waits for this action.
    void onDig() {
        Show(grave, false);
        Show(key, true);
    }

private:
    void OnTriggerEnter(Collider& other) override {
        if (IsPlayer(other)) SwitchOffBox(*this);
    }
};
COMPONENT(Grave, Component, FIELDS(grave, key), ACTIONS(onDig));

class OffRottenMeat : public Component {
    // There is no tag test, so the first collider of any kind to enter uses the trigger up.
    void OnTriggerEnter(Collider&) override { SwitchOffBox(*this); }
};
COMPONENT(OffRottenMeat, Component);

class colliderScript : public Component {
public:
    Ref<Transform> cube1, car;

private:
    void OnTriggerEnter(Collider& other) override {
        Constant::DebuggingLog("Collided " + other.object->name);
        if (!other.HasTag("car")) return;
        // The cube is attached to the transform in the `car` field, not to the object that
        // entered, which only has to carry the tag.
        if (cube1) cube1->SetParent(car);
        Destroy(object);
    }
};
COMPONENT(colliderScript, Component, FIELDS(cube1, car));

class ObjectInteraction : public Component {
    void OnTriggerEnter(Collider& other) override {
        if (!IsPlayer(other)) return;
        // The counter is shared by all objects with this component, and the same object counts
        // again each time the player comes back in.
        ++Constant::objectsCounter;
        Constant::DebuggingLog(fmt::format("Count {}", Constant::objectsCounter));
    }
};
COMPONENT(ObjectInteraction, Component);

// Three cards dealt to three of five spots, the first time the player comes in.
class LabObjects : public Component {
public:
    Ref<GameObject> Cover, gloves, mask, card1, card2, card3;
    List<Ref<Transform>> cardPos;
    // Spot numbers from 1 to 5, so spot 4 is cardPos[3]. LayOut overwrites any values set in the
    // template.
    int pos1 = 0, pos2 = 0, pos3 = 0;

    void EnableCamera() {
        if (transform->ChildCount() > 0) transform->Child(0)->object->SetActive(true);
        Invoke(&LabObjects::DisableCamera, 4);
    }
    void DisableCamera() {
        if (transform->ChildCount() > 0) transform->Child(0)->object->SetActive(false);
    }

private:
    void OnCreate() override {
        // If the lab was already entered, the cards are laid out at once and without the camera.
        // The spots are drawn afresh, so they can differ from the last time.
        if (PreferenceManager::labColliderChecked) LayOut();
    }
    void OnTriggerEnter(Collider& other) override {
        if (!IsPlayer(other) || PreferenceManager::labColliderChecked) return;
        // Together with the four seconds in EnableCamera, the first child is due to show from four
        // to eight seconds after the player enters.
        Invoke(&LabObjects::EnableCamera, 4);
        LayOut();
        // Set after the deal, this keeps later entries from dealing again and also opens the check
        // in CardPopUp.
        PreferenceManager::labColliderChecked = true;
    }
    void OnTriggerExit(Collider& other) override {
        if (IsPlayer(other)) object->SetActive(false);
    }
    void LayOut() {
        for (const auto& shown : {Cover, gloves, mask}) Show(shown, true);
        // The upper bound is exclusive. Later draws repeat until they differ from the earlier
        // ones: if pos1 is 3 and pos2 draws 3 and then 5, pos3 ends as 1, 2 or 4. Five numbers for
        // three cards means a free one is always left.
        pos1 = Random::Range(1, 6);
        do pos2 = Random::Range(1, 6);
        while (pos2 == pos1);
        do pos3 = Random::Range(1, 6);
        while (pos3 == pos1 || pos3 == pos2);
        const std::pair<Ref<GameObject>, int> deal[] = {{card1, pos1}, {card2, pos2}, {card3, pos3}};
        for (const auto& [card, spot] : deal) {
            // With fewer than five positions a card can draw a spot that does not exist; that card
            // is then neither moved nor shown.
            if (!card || spot > int(cardPos.size()) || !cardPos[spot - 1]) continue;
            card->transform->SetPosition(cardPos[spot - 1]->Position());
            card->SetActive(true);
        }
    }
};
COMPONENT(LabObjects, Component, FIELDS(Cover, gloves, mask, card1, card2, card3, cardPos, pos1, pos2, pos3),
          ACTIONS(EnableCamera, DisableCamera));

class CardPopUp : public Component {
public:
    Ref<GameObject> door;
    bool oneCheck = false;

private:
    void OnTriggerEnter(Collider& other) override {
        if (!IsPlayer(other) || !door || !PreferenceManager::labColliderChecked) return;
        const auto box = door->Get<BoxCollider>();
        // The flag latches: it turns true if the player enters after the lab visit while the
        // door's box is off, and nothing here clears it.
        if (box && !box->IsEnabled()) oneCheck = true;
    }
};
COMPONENT(CardPopUp, Component, FIELDS(door, oneCheck));

// ---- Moving things ----

// A ball that never slows: it keeps its speed between knocks and leaves each knock in a new direction.
class BallController : public Component {
public:
    // The launch and each knock use initialSpeed, but the next physics step brings the ball to
    // maxSpeed. With 10 and 12 it leaves a knock at 10 and then travels at 12.
    float initialSpeed = 10, maxSpeed = 10;

private:
    void OnCreate() override {
        body = Get<Rigidbody>();
        if (!body) return;
        body->useGravity = false;
        body->velocity = RandomDirection() * initialSpeed;
    }
    void OnFixedUpdate() override {
        // Corrects any drift that collisions or the physics bring in, on the physics step and not
        // on the drawn frame. A ball at rest stays at rest, because Rescaled leaves a zero
        // velocity alone.
        if (body && Length(body->velocity) != maxSpeed) body->velocity = Rescaled(body->velocity);
    }
    void OnCollisionEnter(const Collision&) override {
        if (!body) return;
        body->velocity = Rescaled(body->velocity);
        body->velocity = RandomDirection() * initialSpeed;
    }
    // Keeps the direction and changes only the length: (3, 0, 4) has length 5, so with maxSpeed 10
    // it becomes (6, 0, 8). Near zero there is no direction to keep and the division would blow
    // up, so the input comes back unchanged.
    Vec3 Rescaled(Vec3 velocity) const {
        const float speed = Length(velocity);
        return speed > 1e-5f ? velocity * (maxSpeed / speed) : velocity;
    }
    static Vec3 RandomDirection() {
        const Vec3 raw(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f));
        // A draw too short to divide by gives a zero vector; anything else is scaled to length
        // one.
        return Length(raw) <= 0.00001f ? Vec3(0) : raw / Length(raw);
    }

    Ref<Rigidbody> body;
};
COMPONENT(BallController, Component, FIELDS(initialSpeed, maxSpeed));

// The other side's paddle follows the ball. It steps a fixed amount a frame, which the game's fixed frame rate keeps
// alike on every device.
class OpponentPaddle : public Component {
public:
    // `speed` is the step per frame, and `boundary` is the reach to each side of the starting z.
    // Starting at z 2, the paddle stays between -5.5 and 9.5.
    float speed = 0.1f, boundary = 7.5f;
    Ref<Transform> ballTransform;

private:
    void OnCreate() override { start = transform->Position(); }
    void OnUpdate() override {
        if (!ballTransform) return;
        Vec3 at = transform->Position();
        const float ball = ballTransform->Position().z;
        // The dead zone stops the paddle from trembling about the ball. It suits steps up to 0.2;
        // a larger step could jump over the zone and back, frame after frame.
        if (std::abs(ball - at.z) <= 0.1f) return;
        // The clamp comes after the step: with an upper limit of 9.5, a paddle at 9.45 chasing a
        // ball at 12 steps to 9.55 and is held at 9.5.
        at.z = Clamp(at.z + (ball > at.z ? speed : -speed), start.z - boundary, start.z + boundary);
        transform->SetPosition(at);
    }

    Vec3 start;
};
COMPONENT(OpponentPaddle, Component, FIELDS(speed, boundary, ballTransform));

// A swing that rocks about its z axis.
class h002_swing : public Component {
public:
    float rSpeed = 1;

private:
    // The limit is the z part of a quaternion, not an angle: for 30 degrees it is the sine of 15,
    // about 0.259. The checks in OnUpdate compare the same quantity, so do not put degrees there.
    void OnCreate() override { feu = AngleAxis(30, {0, 0, 1}).z; }
    void OnUpdate() override {
        // Degrees per frame: a fixed 1 plus a small part that follows the frame time. With rSpeed
        // 1 and a frame of 0.02 seconds the step is 1.02.
        const float step = 1 + rSpeed * Time::Delta();
        const float z = transform->LocalRotation().z;
        if (forward) {
            if (z < feu) transform->Rotate({0, 0, step});
            // Read again after the turn, so this frame's step counts. The swing reverses at 0.25,
            // about 29 degrees, just short of the 0.259 limit, and on the way back at -0.2, about
            // 23 degrees.
            if (transform->LocalRotation().z > 0.25f) forward = false;
        } else {
            if (z > -feu) transform->Rotate({0, 0, -step});
            if (transform->LocalRotation().z < -0.2f) forward = true;
        }
    }

    float feu = 0;
    bool forward = true;
};
COMPONENT(h002_swing, Component, FIELDS(rSpeed));

ENUM(OpenAnimType, Drawer, Door);
ENUM(OpenAnimDirection, Left, Right, Middle);

// A drawer or a door that eases open and shut. A door keeps the resting angles of its other two axes.
class h002_openAnim_S : public Component {
public:
    OpenAnimType Type = OpenAnimType::Drawer;
    OpenAnimDirection Direction = OpenAnimDirection::Left;
    bool open = false, animOn = false;
    // drawerRange divides the box's size, so a larger number opens the drawer less: a box 0.6 deep
    // with 1.2 slides 0.5. doorRange is an angle in degrees.
    float drawerRange = 1.2f, doorRange = 90;

    // Flips only the goal. Nothing moves until animOn is true, so a caller that wants motion has
    // to use sandAnimOn as well.
    void sandAnimOpen() { open = !open; }
    void sandAnimOn(bool on) { animOn = on; }

private:
    void OnCreate() override {
        // The pose at creation counts as shut, even when `open` starts as true, so the template
        // should place the piece closed.
        restPosition = transform->LocalPosition();
        restRotation = transform->LocalRotation();
    }
    void OnUpdate() override {
        if (!animOn) return;
        // The share of the remaining way covered this frame: 4 percent for a frame of 0.02
        // seconds, which makes the motion slow down near its end. The clamp keeps a frame longer
        // than half a second from overshooting.
        const float t = Clamp(2 * Time::Delta(), 0.0f, 1.0f);
        if (Type == OpenAnimType::Door) {
            const Vec3 rest = ToEuler(restRotation);
            // doorRange replaces the resting angle instead of adding to it: a door resting at y 10
            // with a range of 90 opens to 90, not 100. Left and Right turn about y, Middle about
            // z.
            const Vec3 opened = Direction == OpenAnimDirection::Left    ? Vec3(rest.x, doorRange, rest.z)
                                : Direction == OpenAnimDirection::Right ? Vec3(rest.x, -doorRange, rest.z)
                                                                        : Vec3(rest.x, rest.y, doorRange);
            transform->SetLocalRotation(Slerp(transform->LocalRotation(), open ? Euler(opened) : restRotation, t));
            return;
        }
        const auto box = Get<BoxCollider>();
        // Without a box the size is zero, so the open place equals the resting one and the drawer
        // stays where it is.
        const Vec3 size = box ? box->size : Vec3(0);
        Vec3 target = restPosition;
        if (open) {
            if (Direction == OpenAnimDirection::Left) target.z += size.z / drawerRange;
            if (Direction == OpenAnimDirection::Right) target.z -= size.z / drawerRange;
            if (Direction == OpenAnimDirection::Middle) target.x += size.x / drawerRange;
        }
        transform->SetLocalPosition(Lerp(transform->LocalPosition(), target, t));
    }

    Vec3 restPosition;
    Quat restRotation;
};
COMPONENT(h002_openAnim_S, Component, FIELDS(Type, Direction, open, animOn, drawerRange, doorRange),
          ACTIONS(sandAnimOpen, sandAnimOn));

// For play at a desk: the doors and drawers about the player get numbers, and typing one opens it.
class h002_openDoor_S : public Component {
public:
    Ref<GameObject> keyNumberP;  // the label's template

private:
    void OnStart() override {
        if (const auto parent = transform->Parent()) lastParent = parent->Position();
        InvokeRepeating(&h002_openDoor_S::Look, 0.2f, 0.2f);
    }
    void Look() {
        const auto parent = transform->Parent();
        if (!parent) return;
        // lastParent is renewed at each look, so what counts is the distance since the last look:
        // more than 0.1 in 0.2 seconds. Standing still costs no physics query.
        const bool moved = Distance(parent->Position(), lastParent) > 0.1f;
        lastParent = parent->Position();
        if (!moved) return;
        List<Ref<Collider>> found;
        // This object's own scale sets the size of the search box; the query takes half sizes.
        for (const auto& collider : Physics::OverlapBox(transform->Position(), transform->LocalScale() * 0.5f))
            if (collider->HasTag("DOOR") || collider->HasTag("DRAWER")) found.Add(collider);
        // The same colliders in the same order keep their labels, which avoids rebuilding them on
        // every look while the player walks.
        if (found == doors) return;
        for (const auto& label : labels) Destroy(label);
        labels.clear();
        // The list order gives the numbers, so the old labels go before the list is replaced, and
        // typing then refers to what the new labels show.
        doors = found;
        if (doors.size() < 2 && !doors.empty() && !keyNumberP) return;
        for (std::size_t i = 0; i < doors.size() && keyNumberP; ++i) {
            const Bounds bounds = doors[i]->WorldBounds();
            // The label sits at the largest x of the collider's world bounds, centred in height
            // and depth.
            const auto label = Instantiate(keyNumberP, {bounds.max.x, bounds.Center().y, bounds.Center().z});
            if (const auto text = label->GetInChildren<Text>()) text->text = std::to_string(i + 1);
            labels.Add(label);
        }
    }
    void OnUpdate() override {
        for (const char typed : Input::TypedText()) {
            // Zero is left out because the numbering starts at 1: typing 3 opens doors[2], the one
            // labelled 3.
            if (typed < '1' || typed > '9') continue;
            const int digit = typed - '0';
            if (!Input::KeyHeld(Key::Shift)) {
                OpenAt(digit - 1);
                continue;
            }
            for (int b = 0; b + 10 < int(doors.size()); ++b)
                if (std::to_string(b).front() - '0' == digit) OpenAt(b + 10);
        }
    }
    void OpenAt(int index) {
        // A digit can be higher than the number of doors found, and an entry may no longer refer
        // to anything, so both are checked before use.
        if (index < 0 || index >= int(doors.size()) || !doors[index]) return;
        if (const auto door = doors[index]->object->GetInParent<h002_openAnim_S>()) {
            // Typing the same number again shuts the door, since this flips the goal; switching
            // the animation on is what lets it move.
            door->sandAnimOpen();
            door->sandAnimOn(true);
        }
    }

    Vec3 lastParent;
    List<Ref<Collider>> doors;
    List<Ref<GameObject>> labels;
};
COMPONENT(h002_openDoor_S, Component, FIELDS(keyNumberP));

// A wall switch for two lamps.
class LightOnOFF : public Component {
public:
    Ref<GameObject> pointLight, pointLight2, panel;
    // The starting value is not applied to the lamps, so it has to match how the template shows
    // them; the first press gives the opposite.
    bool isOn = false;

    void LightOnOff() {
        isOn = !isOn;
        Show(pointLight, isOn);
        Show(pointLight2, isOn);
        if (panel)
            Glide::RotateTo(panel, {.rotation = isOn ? Vec3(-38, 0, 0) : Vec3(30, 0, 0), .time = 1, .islocal = true});
    }
};
COMPONENT(LightOnOFF, Component, FIELDS(pointLight, pointLight2, panel, isOn), ACTIONS(LightOnOff));

// ---- Footprints ----

// A highlight that runs along a path of footprints.
class FootprintsBlinking : public Component {
public:
    List<Ref<GameObject>> footprints;
    Ref<GameObject> highlightedFootstep;

private:
    void OnEnable() override { Run(Blink()); }
    Routine Blink() {
        // Steps through the list and wraps round: three footprints go 0, 1, 2, 0. The -1 marks the
        // first round, when there is no footprint to bring back.
        for (int current = 0, previous = -1; !footprints.empty(); current = (current + 1) % int(footprints.size())) {
            co_yield Seconds(0.2f);
            // The last footprint comes back before the current one is hidden. With a single
            // footprint both are the same, and the other order would leave it showing under the
            // highlight.
            if (previous >= 0) Feet(footprints[previous], true);
            Feet(footprints[current], false);
            if (highlightedFootstep && footprints[current]) {
                highlightedFootstep->SetActive(true);
                const auto& from = footprints[current]->transform;
                const auto& to = highlightedFootstep->transform;
                // Pairs the feet by child order and stops at two or at the shorter of both lists.
                // Each highlighted foot takes its footprint's place, raised by 0.01 in y.
                for (int foot = 0; foot < std::min({2, from->ChildCount(), to->ChildCount()}); ++foot)
                    to->Child(foot)->SetPose(from->Child(foot)->Position() + Vec3(0, 0.01f, 0),
                                             from->Child(foot)->Rotation());
            }
            previous = current;
        }
    }
    static void Feet(const Ref<GameObject>& footprint, bool shown) {
        if (!footprint) return;
        // Only the children are switched, so the footprint's own object stays as it was.
        for (const auto& foot : footprint->transform->Children()) foot->object->SetActive(shown);
    }
};
COMPONENT(FootprintsBlinking, Component, FIELDS(footprints, highlightedFootstep));

// A section of footprints that hands over to the next once its own object is gone.
class FootprintsDisable : public Component {
public:
    Ref<GameObject> relatedObject, nextFootprints;

private:
    void OnUpdate() override {
        // Polled each frame. An unset relatedObject never hands over, so the section stays up.
        if (!relatedObject || relatedObject->ActiveSelf()) return;
        Show(nextFootprints, true);
        object->SetActive(false);
    }
};
COMPONENT(FootprintsDisable, Component, FIELDS(relatedObject, nextFootprints));

// ---- Sounds of animations ----

class Footsteps : public Component {
public:
    Ref<AudioSource> footstep1, footstep2;

    void playFootStepSound() {
        if (footstep1) footstep1->Play();
    }
    void FootStep02() {
        if (footstep2) footstep2->Play();
    }
};
COMPONENT(Footsteps, Component, FIELDS(footstep1, footstep2), ACTIONS(playFootStepSound, FootStep02));

class CinematicSounds : public Component {
public:
    Ref<AudioSource> workingAudio;

    void WorkingSound() {
        if (workingAudio) workingAudio->Play();
    }
};
COMPONENT(CinematicSounds, Component, FIELDS(workingAudio), ACTIONS(WorkingSound));

// ---- Others ----

// A pile of one to all of its spots' gifts, from the first spot on; four in ten are pranks.
class GiftSpawner : public Component {
public:
    List<Ref<Transform>> giftSpawnPoints;
    List<Ref<GameObject>> prankGifts, realGifts;

private:
    void OnCreate() override {
        if (giftSpawnPoints.empty()) return;
        // The upper bound is exclusive and the loop includes n, so at least one spot is used: with
        // five spots and n at 2, spots 0, 1 and 2 get a gift.
        const int n = Random::Range(0, int(giftSpawnPoints.size()));
        for (int i = 0; i <= n; ++i) {
            const bool prank = Random::Range(0, 100) <= 40;
            const auto& kind = prank ? prankGifts : realGifts;
            // An empty list for the drawn kind leaves the spot bare; the other kind is not tried
            // instead.
            if (kind.empty() || !giftSpawnPoints[i]) continue;
            Instantiate(Random::Pick(kind), giftSpawnPoints[i]->Position(), giftSpawnPoints[i]->Rotation());
        }
    }
};
COMPONENT(GiftSpawner, Component, FIELDS(giftSpawnPoints, prankGifts, realGifts));

class GameManagerScript : public Component {
public:
    bool paused = false;

    void Pause() {
        // Uses the old state, so it has to come before the flip: when not yet paused the time
        // scale becomes 0 and then `paused` turns true.
        Time::SetScale(paused ? 1 : 0);
        paused = !paused;
    }
};
COMPONENT(GameManagerScript, Component, FIELDS(paused), ACTIONS(Pause));

// The cake can be reached only once the fridge has been opened.
class EnableCakeObject : public Component {
    void OnCreate() override {
        if (const auto fridge = FindWithTag("Fridge")) door = fridge->GetInChildren<DoorManual>();
        // The sphere is switched off only when a closed door was found. With no fridge, or a door
        // already open, it stays as the template set it.
        if (door && !door->isOpen)
            if (const auto sphere = Get<SphereCollider>()) sphere->SetEnabled(false);
    }
    void OnUpdate() override {
        // Once on, the sphere stays on, even if the door is shut again.
        if (door && door->isOpen)
            if (const auto sphere = Get<SphereCollider>()) sphere->SetEnabled(true);
    }

    Ref<DoorManual> door;
};
COMPONENT(EnableCakeObject, Component);

// The test HUD's interaction button and a draining fill.
class TestHud : public Component {
public:
    Ref<GameObject> interactionBtn;
    Ref<Image> filledImage;

    void ShowInteractionBtn() { Show(interactionBtn, true); }
    void HideInteractionBtn() { Show(interactionBtn, false); }
    void ImageFilling() { Run(Drain()); }

private:
    Routine Drain() {
        // Stops just above zero because repeated float steps may not land on it exactly. A full
        // image takes about a hundred steps of 0.01, and a second call during that time starts
        // another drain beside the first.
        while (filledImage && filledImage->fill > 0.001f) {
            co_yield Seconds(0.01f);
            filledImage->fill -= 0.01f;
        }
    }
};
COMPONENT(TestHud, Component, FIELDS(interactionBtn, filledImage),
          ACTIONS(ShowInteractionBtn, HideInteractionBtn, ImageFilling));

class DetectPinObject : public Component {
public:
    Vec3 pinObjectPosition;

    void PlacePinObject() { object->SetActive(false); }

private:
    void OnTriggerEnter(Collider& other) override {
        if (!other.HasTag("pinObject")) return;
        // Taken once at the entry and not followed afterwards; it keeps its value when the pin
        // object leaves.
        pinObjectPosition = other.object->transform->Position();
        if (const auto hud = TestHudOf()) hud->ShowInteractionBtn();
    }
    void OnTriggerExit(Collider& other) override {
        if (!other.HasTag("pinObject")) return;
        if (const auto hud = TestHudOf()) hud->HideInteractionBtn();
    }
    static Ref<TestHud> TestHudOf();
};

Ref<TestHud> DetectPinObject::TestHudOf() {
    // Looked up at each contact instead of being stored; without a tagged object the result is
    // null and the callers skip the button.
    const auto hud = FindWithTag(Constant::TAG::HUD);
    return hud ? hud->Get<TestHud>() : nullptr;
}
COMPONENT(DetectPinObject, Component, FIELDS(pinObjectPosition), ACTIONS(PlacePinObject));

class MagicObjectScript : public Touchable {
public:
    void OnClick(const Pointer&) override { Constant::DebuggingLog("Magic Object has been clicked"); }
};
COMPONENT(MagicObjectScript, Touchable);

struct CollisionInfo {
    RayHit Hit;
};

// Pieces without behaviour that templates carry.
MARKER(dotween);
MARKER(PEDestoryTimed);
MARKER(SprayAtWall);
MARKER(AnimalTrap);
MARKER(ColliderCheck);
MARKER(FridgeDoorScript);
MARKER(ExitColliders);
MARKER(HideBtnBllink);
MARKER(OnOffLight);

class GateExitCollider : public Component {
public:
    std::string instructionsText;
};
COMPONENT(GateExitCollider, Component, FIELDS(instructionsText));

class EnvironmentSoundChange : public Component {
public:
    Ref<GameObject> exteriorSound;

private:
    void OnTriggerEnter(Collider& other) override { (void)IsPlayer(other); }
};
COMPONENT(EnvironmentSoundChange, Component, FIELDS(exteriorSound));
