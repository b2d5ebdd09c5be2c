#include "career/core/tap_scripts.hpp"
#include "engine/input/feed.hpp"
#include "services/constants/constant.hpp"
#include "tests/career/core/room.hpp"

namespace {

// A finger taps where a point of the world shows on screen; the screen's pixels count up, the window's down.
void TapOn(Vec3 point) {
    const auto camera = Camera::Main();
    Vec3 pixel = camera->WorldToScreen(point);
    pixel.y = camera->PixelRect().w - pixel.y;
    engine::input::FingerDown(0, {pixel.x, pixel.y});
    StepFrames();
    engine::input::FingerUp(0, {pixel.x, pixel.y});
    StepFrames(2);
}

// A collectable tapped twice flies once; one too far away is not collected.
TEST(TapScripts, ATappedCollectableFliesOnceAndATooFarOneStays) {
    LoadRoom(R"(
- {name: Collector, DetectionScript: {gameHUD: /Hud, playerCam: /Player/Eye}}
- {name: Near, tag: Collectable, at: [0, 1.5, 4], BoxCollider: {size: 0.4}}
- {name: Far, tag: Collectable, at: [2, 1.5, 8.2], BoxCollider: {size: 0.4}}
)");
    const auto near = FindObject("/Near");
    TapOn(near->transform->Position());
    StepSeconds(0.3f);
    TapOn(near->transform->Position());  // while it rises
    StepSeconds(0.3f);
    EXPECT_GT(near->transform->Position().y, 1.7f);
    StepSeconds(0.7f);
    // It waits halfway to the eye; a second flight would have taken it on from there.
    EXPECT_NEAR(near->transform->Position().z, 2, 0.1f);
    StepSeconds(0.5f);
    EXPECT_FALSE(near->IsActive());
    TapOn(FindObject("/Far")->transform->Position());
    StepSeconds(2);
    EXPECT_TRUE(FindObject("/Far")->IsActive());  // 8.4 from the collector
}

// The cup wins the level at once, and the game goes on to the level-complete screen: it does not stop game time
// under the win. While the game is paused the cup is not drunk.
TEST(TapScripts, TheCoffeeCupWinsWithoutStoppingTheGame) {
    LoadRoom(R"(
- {name: Cup, at: [0, 1.4, 2], BoxCollider: {size: 0.3}, CoffeeDrink: {}}
)");
    FindObject("Hud")->tag = Constant::TAG::HUD;
    const Vec3 cup = FindObject("/Cup")->transform->Position();
    Time::SetScale(0);
    StepFrames();
    TapOn(cup);
    EXPECT_FALSE(ComponentOf<HUD>("Hud")->isLevelCompleted);
    Time::SetScale(1);
    StepFrames();
    TapOn(cup);
    EXPECT_TRUE(ComponentOf<HUD>("Hud")->isLevelCompleted);
    EXPECT_GT(Time::Scale(), 0);
    EXPECT_GT(Distance(FindObject("/Cup")->transform->Position(), cup), 0.9f);
}

}  // namespace
