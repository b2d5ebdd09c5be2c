/*
 * Checks the sound registry without starting the whole game: a small scene brings in the
 * PartySounds object, and sounds are then asked for by name through the registry's static calls.
 * The results are read from the audio sources behind the names and from the gain of each mixer
 * group.
 */
#include "party/shell/sound/sound_manager.hpp"

#include "services/prefs/preference_handler.hpp"
#include "tests/support/scene.hpp"

namespace {

using Registry = MiniGame::SoundManager;

Ref<Registry> MakeRegistry() {
    LoadTestScene("- use: Kept/PartySounds");
    return Find<Registry>();
}

Ref<AudioSource> PlayerOf(std::string_view name) { return Find<Registry>()->Settings->Named(name)->source; }

TEST(PartySounds, ARecipeAnywhereIsASoundThatOutlivesTheScene) {
    content::AddFile("party/minigames/test/Sounds/Hum.yaml", "AudioClip: {group: Music, loop: true, layers: [{}]}");
    // With no registry in the scene yet, the call must pass without harm.
    Registry::InvokePlaySound("Hum");  // nobody listens yet
    MakeRegistry();
    Registry::InvokePlaySound("Hum");
    Registry::InvokePlaySound("hum");
    Registry::InvokeSetPitch("Hum", 5);
    LoadTestScene("- name: Next");
    StepSeconds(2);
    // The scene that started the hum has been replaced by now, so its player must belong to
    // something that is kept.
    EXPECT_TRUE(PlayerOf("Hum")->IsPlaying());
    // The pitch of 5 asked for is held to a limit of 3.
    EXPECT_EQ(PlayerOf("Hum")->pitch, 3);
    EXPECT_EQ(PlayerOf("Hum")->group, AudioGroup::Music);

    // A position moves the sound's player there and makes it fully spatial.
    Registry::InvokePlaySound("DoorOpen", {1, 2, 3});
    EXPECT_EQ(PlayerOf("DoorOpen")->transform->Position(), Vec3(1, 2, 3));
    EXPECT_EQ(PlayerOf("DoorOpen")->spatialBlend, 1);
    Registry::InvokeStopAllSounds();
    EXPECT_FALSE(PlayerOf("Hum")->IsPlaying() || PlayerOf("DoorOpen")->IsPlaying());
}

TEST(PartySounds, VolumesApplyWhileTimeStandsAndOnlyThePlayersAreSaved) {
    PreferenceHandler::MusicVolume.Set(0);
    const auto registry = MakeRegistry();
    EXPECT_EQ(Mixer::Gain(AudioGroup::Music), 0);

    // Volumes must reach the mixer though game time stands still, so frames are stepped and not
    // seconds.
    Time::SetScale(0);
    Registry::SetVolume(1, true);
    Registry::SetNoInternetGameSound(0);
    StepFrames();
    EXPECT_EQ(Mixer::Gain(AudioGroup::Music), 1);
    EXPECT_EQ(Mixer::Gain(AudioGroup::SFX) + Mixer::Gain(AudioGroup::UI), 0);
    EXPECT_EQ(PreferenceHandler::MusicVolume.Get(), 1);
    // Silencing effects for a lost connection is temporary and must not overwrite the volume the
    // player chose.
    EXPECT_EQ(PreferenceHandler::SoundVolume.Get(), 1);

    // A disabled registry no longer answers, so the request for full volume leaves the effects
    // silent.
    registry->SetEnabled(false);
    Registry::SetNoInternetGameSound(1);
    EXPECT_EQ(Mixer::Gain(AudioGroup::SFX), 0);
}

TEST(PartySounds, TheFirstOfANameIsPlayed) {
    const auto registry = MakeRegistry();
    const auto first = PlayerOf("Jump");
    const auto second = GameObject::Create("Other")->Add<AudioSource>();
    // Both players share one clip, so which of them is playing is the only way to tell them apart.
    second->clip = first->clip;
    registry->Register("Jump", second, MiniGame::_SoundType::UI);

    Registry::InvokePlaySound("Jump");
    EXPECT_TRUE(first->IsPlaying());
    EXPECT_FALSE(second->IsPlaying());
    // Removes the first of the two entries, after which the name leads to the second.
    registry->Unregister("Jump");
    Registry::InvokePlaySound("Jump");
    EXPECT_TRUE(second->IsPlaying());
}

}  // namespace
