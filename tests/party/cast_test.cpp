/*
 * Loads every playable character and every idle animation by the names the game puts together at
 * run time, and checks that each has its model, its portraits and its parts.
 */
#include "party/characters/model_info.hpp"
#include "tests/support/scene.hpp"

namespace {

// The content check cannot list what is served by name.
TEST(Cast, EveryCharacterAndIdleAnimationHasAllItsForms) {
    LoadTestScene("- {name: Stage}");
    int characters = 0;
    for (const std::string& path : Resources::InFolder("Cast")) {
        const std::string name = path.substr(path.find('/') + 1);
        // Entries in lower case, clowns and the doll are not counted as characters and need no
        // portraits.
        if (std::islower(name[0]) || name.starts_with("Clown") || name == "Doll") continue;
        ++characters;
        const auto model = Resources::Load("RagdollCharacters/" + name);
        EXPECT_EQ(model->name, name);
        EXPECT_TRUE(model->Get<Ragdoll>() && model->Get<Animator>());
        EXPECT_EQ(model->Get<ModelInfo>()->isAdult, name == "Gorwen" || name == "Parvo") << name;
        for (const char* folder : {"AllCharacterSprite/", "CharactersIcon/", "AllSpinCharacterSpriteAtlas/"})
            EXPECT_EQ(Resources::Load<Portrait>(folder + name)->of->name, name);
    }
    // Also guards against an empty folder, with which the loop would pass without checking
    // anything.
    EXPECT_EQ(characters, 44);

    const content::Node showcase = content::LoadNode("Animators/Showcase");
    // The clips' names come from the animator's own data, so a clip added there without a portrait
    // fails here.
    const auto& idles = showcase.Find("AnimatorController")->Find("states")->Find("Show")->Find("clips")->Entries();
    EXPECT_EQ(idles.size(), 20u);
    for (const auto& [value, clip] : idles)
        EXPECT_TRUE(Resources::Load<Portrait>("AllAnimationSpriteAtlas/" + clip.AsText())->of->Get<Animator>());
}

}  // namespace
