/*
 * Plays both robber models through their states, faces, gaits and voice lines, and measures what a
 * player would see and hear: bone positions, the size of the smile, the loudness of the output.
 * Each case loads a scene, sets the animator's numbers or triggers an event, and steps time before
 * it reads anything. The numbers come from the game's own enums, and the state names are compared
 * with the names of the enum's values.
 */
#include "career/robbers/animation.hpp"
#include "career/robbers/animation_states.hpp"
#include "engine/audio/device.hpp"
#include "tests/support/scene.hpp"

namespace {

// For "ParvoModel" the scene reads "- {name: Robber, use: Robbers/ParvoModel}"; the doubled braces
// are how fmt writes single ones.
Ref<Animator> Robber(std::string_view model) {
    LoadTestScene(fmt::format("- {{name: Robber, use: Robbers/{}}}", model));
    return ComponentOf<Animator>("Robber");
}

// Every number the code may set plays the state named after it, or stands idle; and nobody stands frozen.
TEST(RobberCast, EveryStateFaceHoldAndFlashAnswersItsNumber) {
    for (const char* model : {"ParvoModel", "DunskModel"}) {
        const auto animator = Robber(model);
        // The nose and both hands, which a living pose always moves a little.
        const auto pose = [&] {
            // If the whole body shifts by d the sum shifts by d + d - d = d, so swaying counts as
            // well as a single hand.
            return animator->GetBone(Bone::Head)->TransformPoint({0, 0.3f, 0.4f}) +
                   animator->GetBone(Bone::HandR)->Position() - animator->GetBone(Bone::HandL)->Position();
        };
        for (Enemy_States state : EnumValues<Enemy_States>()) {
            animator->SetInteger("State", static_cast<int>(state));
            StepSeconds(0.3f);
            const std::string name = EnumName(state);
            EXPECT_EQ(animator->StateName(), animator->HasState(name) ? name : "Idle") << model;
            const Vec3 before = pose();
            float moved = 0;
            // Takes the greatest distance from the first pose, so a movement that has returned by
            // the last frame still counts.
            for (int frame = 0; frame < 40; ++frame, StepFrames()) moved = std::max(moved, Distance(before, pose()));
            EXPECT_GT(moved, 0.002f) << model << " " << name;
        }
        // The loop above accepts Idle for a state the model lacks, so a lost Walk would pass
        // there. These have to exist.
        for (const char* member : {"Idle", "Walk", "Run", "Attack", "LookAround", "Work", "SitAndWatchTV",
                                   "SearchingFridge", "FallWhileStealingClock_Parvo", "BringOreoCookies_Detect"})
            EXPECT_TRUE(animator->HasState(member)) << model << " " << member;

        // Faces have no such fallback: each needs a state of its own name.
        for (Enemy_Face_States face : EnumValues<Enemy_Face_States>()) {
            animator->SetInteger("FaceState", static_cast<int>(face));
            StepFrames();
            EXPECT_EQ(animator->StateName(static_cast<int>(AnimationLayerNames::FaceLayer)), EnumName(face));
        }
        animator->SetInteger("HoldItemTwoHandsState", static_cast<int>(Enemy_Hold_Item_WithTwoHands::TwoItems));
        StepFrames();
        EXPECT_EQ(animator->StateName(static_cast<int>(AnimationLayerNames::TwoArmLayer)), "TwoItems");
        // No pause between them: each flash has to take over from the one before within a frame.
        for (const char* flash : {"Angry", "Pain", "Fear", "Shock"}) {
            animator->SetTrigger(flash);
            StepFrames();
            EXPECT_EQ(animator->StateName(5), flash);
        }
        // Long enough for the last flash to run out by itself.
        StepSeconds(1.6f);
        EXPECT_EQ(animator->StateName(5), "Calm");
    }
}

// A wince follows a smile at once: the smile shrinking while the eyes screw shut would read as a laugh.
TEST(RobberCast, PainWipesASmileOffAtOnce) {
    for (const char* model : {"ParvoModel", "DunskModel"}) {
        const auto animator = Robber(model);
        const auto smile = FindObject("Robber")->transform->FindDescendant("Smile");
        // Both of these faces smile. The second round starts from the pained face, so the second
        // of stepping also has to bring the smile back.
        for (Enemy_Face_States from : {Enemy_Face_States::HappyFace, Enemy_Face_States::IdleFace}) {
            animator->SetInteger("FaceState", static_cast<int>(from));
            StepSeconds(1);
            const float smiling = smile->LocalScale().y;
            // Makes sure there is a smile to lose. The limit below is relative: a smile of 0.8 has
            // to be under 0.04 two frames later.
            ASSERT_GT(smiling, 0.5f) << model;
            animator->SetInteger("FaceState", static_cast<int>(Enemy_Face_States::PainFace));
            StepFrames(2);
            EXPECT_LT(smile->LocalScale().y, 0.05f * smiling) << model << " from " << EnumName(from);
        }
    }
}

// A flash of pain over a grin does not fade back into the grin, which would read as laughing it off; over any other
// face it passes and leaves that face.
TEST(RobberCast, PainFlashLeavesNoGrinBehind) {
    // The face carried before the flash, and the one that has to be there after it.
    const std::pair<Enemy_Face_States, Enemy_Face_States> cases[] = {
        {Enemy_Face_States::HappyFace, Enemy_Face_States::PainFace},
        {Enemy_Face_States::ScaredFace, Enemy_Face_States::ScaredFace},
        {Enemy_Face_States::LowHitOnFace, Enemy_Face_States::LowHitOnFace}};
    for (const char* model : {"ParvoModel", "DunskModel"}) {
        for (const auto& [carried, after] : cases) {
            const auto animator = Robber(model);
            const auto smile = FindObject("Robber")->transform->FindDescendant("Smile");
            animator->SetInteger("FaceState", static_cast<int>(carried));
            StepSeconds(1);
            // Goes through the event and not the animator's trigger, because the change of the
            // face underneath is being tested too.
            ComponentOf<AnimationEvents>("Robber")->PainOnFace();
            StepFrames(2);
            float widest = 0;
            // The widest smile of all 120 frames is kept, so a grin that returns only for a moment
            // is caught.
            for (int frame = 0; frame < 120; ++frame, StepFrames()) widest = std::max(widest, smile->LocalScale().y);
            // Shows that the flash has ended, so the frames measured include its fading.
            EXPECT_EQ(animator->StateName(5), "Calm") << model;
            EXPECT_EQ(animator->StateName(static_cast<int>(AnimationLayerNames::FaceLayer)), EnumName(after)) << model;
            if (carried == Enemy_Face_States::HappyFace) EXPECT_LT(widest, 0.1f) << model;
        }
    }
}

// The foot that bears the weight travels back at the speed the robber moves at, and the soles meet the floor.
TEST(RobberCast, StridesFitTheirSpeedsOnTheFloor) {
    // Model, gait, and the speed in units per second that the feet have to match.
    const std::tuple<const char*, Enemy_States, float> gaits[] = {{"ParvoModel", Enemy_States::Walk, 1.8f},
                                                                  {"ParvoModel", Enemy_States::Run, 4},
                                                                  {"DunskModel", Enemy_States::Walk, 1.8f},
                                                                  {"DunskModel", Enemy_States::Run, 4}};
    for (const auto& [model, gait, speed] : gaits) {
        const auto animator = Robber(model);
        // How far the foot bone lies above the sole, which grows with the model: 0.1 at scale 1,
        // 0.12 at scale 1.2.
        const float sole = 0.1f * animator->transform->LocalScale().y;
        animator->SetInteger("State", static_cast<int>(gait));
        StepSeconds(1);
        const auto left = animator->GetBone(Bone::FootL), right = animator->GetBone(Bone::FootR);
        // `lowest` starts well above the floor, so that the first step replaces it.
        float travelled = 0, seconds = 0, lowest = 1;
        Ref<Transform> planted = nullptr;
        Vec3 last{};
        // Finely, for a running stance lasts a few frames.
        for (int step = 0; step < 720; ++step) {
            World::Step(1.0f / 240);
            // The lower foot is taken as the one that bears the weight.
            const Ref<Transform> down = left->Position().y < right->Position().y ? left : right;
            lowest = std::min(lowest, down->Position().y - sole);
            // Counts a step only if the same foot was down in the step before, and both times
            // within 0.006 of the lowest height so far. Without the first condition a change of
            // feet would add the distance between them as travel.
            if (down == planted && down->Position().y - sole < lowest + 0.006f && last.y - sole < lowest + 0.006f) {
                // The model stays in place, so a planted foot slides towards smaller z. At speed
                // 1.8 that is 0.0075 for each step of 1/240 second.
                travelled += last.z - down->Position().z;
                seconds += 1.0f / 240;
            }
            planted = down;
            last = down->Position();
        }
        // Of the 3 seconds stepped, enough must have a foot planted for a fair average. It also
        // keeps the division below from dividing by zero.
        ASSERT_GT(seconds, 0.4f) << model;
        // Within 12 percent: a walk at 1.8 may measure from about 1.58 to 2.02, a run at 4 from
        // 3.52 to 4.48.
        EXPECT_NEAR(travelled / seconds, speed, speed * 0.12f) << model << " " << EnumName(gait);
        EXPECT_NEAR(lowest, 0, 0.03f) << model << " " << EnumName(gait);
    }
}

// Every line is heard and none clips; spoken through a burglar's own source, it moves his mouth.
TEST(RobberCast, EveryLineIsHeardAndMovesTheMouth) {
    audio::OpenLoopback();
    const char* lines[] = {"Murmur1", "Murmur2",  "Murmur3", "Murmur4", "Murmur5", "Murmur6", "Murmur7", "Murmur8",
                           "Murmur9", "Murmur10", "Chase",   "Escape1", "Escape2", "Catch1",  "Catch2",  "Laugh",
                           "Pain",    "Surprise", "Anger",   "Scream",  "Fear",    "Fear2",   "Snore"};
    for (const char* name : {"Parvo", "Dunsk"}) {
        // The voice is the robber's, above his model.
        LoadTestScene(fmt::format(R"(
- {{name: Ears, AudioListener: {{}}}}
- {{name: Robber, AudioSource: {{playOnEnable: false}}, children: [{{use: Robbers/{}Model}}]}}
)",
                                  name));
        const auto source = ComponentOf<AudioSource>("Robber");
        const auto mouth = FindObject("Robber")->transform->FindDescendant("Gasp");
        // The resting place, read before any line is spoken, against which opening and closing are
        // measured.
        const Vec3 shut = mouth->LocalPosition();
        for (const char* line : lines) {
            // The robber's name and the line make up the clip's, as in RobberVoices/ParvoMurmur1.
            source->PlayClip(Resources::Load<AudioClip>(fmt::format("RobberVoices/{}{}", name, line)));
            float peak = 0, opened = 0;
            // Covers the whole clip and three frames more: half a second gives 30 + 3 = 33 frames.
            for (int frame = 0; frame < RoundToInt(source->clip->Length() * 60) + 3; ++frame) {
                StepFrames();
                // Reads as much sound as one frame lasts, so listening keeps pace with the
                // stepping.
                for (float sample : audio::ReadLoopback(1.0f / 60)) peak = std::max(peak, std::abs(sample));
                opened = std::max(opened, mouth->LocalPosition().z - shut.z);
            }
            // The lower bound catches a silent or missing line, the upper one a line close to full
            // scale, which is 1.
            EXPECT_GT(peak, 0.04f) << name << line;
            EXPECT_LT(peak, 0.95f) << name << line;
            EXPECT_GT(opened, 0.03f) << name << line;
        }
        // With the last line over, the mouth gets half a second to return to where it began.
        StepSeconds(0.5f);
        EXPECT_NEAR(mouth->LocalPosition().z, shut.z, 0.001f) << "the face comes back";
    }
}

}  // namespace
