/*
 * Draws small scenes through a Driver and judges them by pixels read back or by the triangles and
 * draw calls counted. Most tests call Show, which puts a camera with a black background before
 * their objects, and then ColorAt, which draws anew and looks up the pixel of a point in the
 * world. Changes made to a component between two calls of ColorAt are therefore in the second
 * picture. Tests that need their own camera or size add a scene themselves, and those that count
 * first take and drop the statistics gathered so far.
 */
#include "engine/render/frame.hpp"
#include "tests/support/scene.hpp"
#include "tools/driver/driver.hpp"

namespace {

class Drawing : public testing::Test {
protected:
    // Adds a camera 10 m in front of the origin, with a black background.
    void Show(const std::string& objects) {
        // The camera's entry has no line break after it, so the objects must begin with one.
        // Leaving out the layer Bot lets a test hide things from this camera or keep them for
        // another.
        content::AddFile("Shown.scene.yaml",
                         "- {name: Camera, at: [0, 0, -10], Camera: {clearMode: SolidColor, background: '#000', "
                         "layers: {except: [Bot]}}}" +
                             objects);
        game.Resize(320, 180);
        game.Open("Shown");
        game.DrawEveryFrame(true);
    }

    // Draws a frame and reads the pixel where the main camera shows that point.
    glm::ivec3 ColorAt(Vec3 point) {
        game.StepFrames();
        const Bitmap picture = render::ReadPixels();
        const Vec3 pixel = Camera::Main()->WorldToScreen(point);
        // The bitmap's rows run from the top and screen heights from the bottom, so the row is
        // flipped. With four bytes a pixel, (160, 90) in a picture of 320 by 180 lies in row 89,
        // at byte 4 * (89 * 320 + 160) = 114560.
        const auto* rgba = &picture.rgba.at(4 * ((picture.height - 1 - int(pixel.y)) * picture.width + int(pixel.x)));
        return {rgba[0], rgba[1], rgba[2]};
    }

    // Opens the scene at that size and counts the triangles of a frame drawn once everything has settled.
    int TrianglesDrawn(const std::string& scene, int width, int height) {
        game.Resize(width, height);
        game.Open(scene);
        game.DrawEveryFrame(true);
        game.StepFrames();
        // Drops the count of the frames before, so that the next take holds the settled step
        // alone.
        game.TakeStats();
        game.StepFrames();
        return game.TakeStats().triangles;
    }

    const glm::ivec3 red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255}, black{0, 0, 0};
    Driver game;
};

TEST_F(Drawing, ThePictureFollowsEveryChangeToARenderer) {
    Show("\n- {name: Box, at: [3, 2, 0], Model: [{box: 1, glow: 1}]}");
    const auto box = ComponentOf<Model>("Box");
    box->tint = {1, 0, 0};
    EXPECT_EQ(ColorAt({3, 2, 0}), red);

    box->transform->SetPosition({-3, -2, 0});
    EXPECT_EQ(ColorAt({3, 2, 0}), black);
    // Half of red's 255 over black gives about 128; the margin of 2 allows for rounding.
    box->opacity = 0.5f;
    EXPECT_NEAR(ColorAt({-3, -2, 0}).r, 128, 2);

    box->opacity = 1;
    box->tint = {};
    box->material = Resources::Create<Material>();
    box->material->unlit = true;
    box->material->color = {0, 1, 0};
    // A negative scale on one axis reverses the winding of the corners as the camera sees them,
    // and the triangle must show all the same.
    box->transform->SetLocalScale({-1, 1, 1});
    box->parts = Triangles{{{-1, -1, 0}, {0, 1, 0}, {1, -1, 0}}, {0, 1, 2}};
    EXPECT_EQ(ColorAt({-3, -2, 0}), green);

    box->object->layer = Layers::Named("Bot");
    EXPECT_EQ(ColorAt({-3, -2, 0}), black);
    // Back on a layer that the camera draws, so that the black below can come only from disabling
    // the component.
    box->object->layer = 0;
    box->SetEnabled(false);
    EXPECT_EQ(ColorAt({-3, -2, 0}), black);
}

// Meshes are written through a staging block smaller than the frame's share: each must still reach its own place.
TEST_F(Drawing, ManyMeshesRetintedTogetherEachKeepTheirOwnColour) {
    std::string objects;
    for (int i = 0; i < 12; ++i) objects += fmt::format("\n- {{name: M{}, at: [{}, 0, 0], Model: {{}}}}", i, 5.5f - i);
    Show(objects);
    const auto unlit = Resources::Create<Material>();
    unlit->unlit = true;
    // Each triangle is 0.8 wide and the meshes stand 1 apart, so no mesh covers its neighbour's
    // sample point. The vertices added below are used by no index; they only make the upload
    // large.
    Triangles triangle{{{-0.4f, -0.4f, 0}, {0, 0.4f, 0}, {0.4f, -0.4f, 0}}, {0, 1, 2}};
    triangle.vertices.resize(3'000, kZero);  // twelve of them overflow the block twice
    std::vector<Ref<Model>> models;
    for (int i = 0; i < 12; ++i) {
        models.push_back(ComponentOf<Model>(fmt::format("M{}", i)));
        models.back()->transform->SetLocalScale({-1, 1, 1});
        models.back()->material = unlit;
        models.back()->parts = triangle;
    }
    const auto check = [&](std::function<Color(int)> color) {
        for (int i = 0; i < 12; ++i) models[i]->tint = color(i);
        game.StepFrames();
        for (int i = 0; i < 12; ++i) {
            const Color want = color(i);
            EXPECT_EQ(ColorAt({5.5f - float(i), -0.1f, 0}), glm::ivec3(want.r * 255, want.g * 255, want.b * 255))
                << "mesh " << i;
        }
    };
    check([](int i) { return i % 2 ? Color(1, 0, 0) : Color(0, 0, 1); });
    // Meshes 1, 5, 7 and 11 were red and stay red, while the others turn red or green.
    check([](int i) { return i % 3 ? Color(1, 0, 0) : Color(0, 1, 0); });  // some change, some keep theirs
}

// The screen's cameras draw nothing while an opaque panel covers the whole screen, and the picture is the panel's.
TEST_F(Drawing, AScreenUnderAnOpaquePanelDrawsNoCamera) {
    Show(
        "\n- {name: Box, Model: [{box: 1, glow: 1, color: '#f00'}]}"
        "\n- {name: Screen, Canvas: {}, children: [{name: Panel, Rect: {size: fill}, Image: {color: '#00f'}}]}");
    const auto panel = ComponentOf<Image>("Panel");
    EXPECT_EQ(ColorAt(kZero), blue);
    // The first picture's count is dropped, so that the next covers one call of ColorAt.
    game.TakeStats();
    EXPECT_EQ(ColorAt(kZero), blue);
    // A plain box has six faces of two triangles each, so a count below 12 has room for the
    // panel's own but not for the box.
    EXPECT_LT(game.TakeStats().triangles, 12) << "the box was drawn beneath the panel";

    // Red at half strength proves that the box is drawn again as soon as the panel lets it
    // through.
    panel->color = Color(0, 0, 1, 0.5f);
    EXPECT_NEAR(ColorAt(kZero).r, 128, 2);
    EXPECT_GE(game.TakeStats().triangles, 12);
    panel->color = Color(0, 0, 1);
    panel->transform->SetLocalScale({0.9f, 0.9f, 1});
    EXPECT_EQ(ColorAt(kZero), blue);
    EXPECT_GE(game.TakeStats().triangles, 12) << "a panel short of the edges hides the box, not the screen";
}

// The scene is not shaded under a panel's opaque middle, and the picture beside and just inside its edge is whole.
TEST_F(Drawing, TheSceneIsWholeUpToAnOpaquePanelsEdge) {
    Show(
        "\n- {name: Wall, Model: [{box: [30, 20, 1], glow: 1, color: '#f00'}]}"
        "\n- {name: Screen, Canvas: {}, children: [{name: Panel, Rect: {size: [800, 500]}, Image: {color: '#00f'}}]}");
    game.StepFrames();
    const Bitmap picture = render::ReadPixels();
    // Reads the one picture taken above at a screen position, where ColorAt would draw again and
    // start from a point in the world.
    const auto pixel = [&](Vec2 at) {
        const auto* rgba = &picture.rgba.at(4 * ((picture.height - 1 - int(at.y)) * picture.width + int(at.x)));
        return glm::ivec3(rgba[0], rgba[1], rgba[2]);
    };
    // A panel 800 wide about the canvas's centre ends at 400; ToScreen turns that into pixels, in
    // which the distances below are measured.
    const Vec2 edge = Canvas::ToScreen({400, 0, 0});
    EXPECT_EQ(pixel(Canvas::ToScreen({0, 0, 0})), blue);
    EXPECT_EQ(pixel(edge - Vec2(2, 0)), blue);
    // Covers the first pixels past the edge, where a hidden area reckoned too large would leave
    // out the wall's red.
    for (const float beyond : {1.f, 2.f, 4.f, 8.f}) EXPECT_EQ(pixel(edge + Vec2(beyond, 0)), red) << beyond;
}

TEST_F(Drawing, AMeshRebuiltEveryFrameDoesNotDisplaceOthers) {
    Show("\n- {name: Still, Model: [{box: 1, glow: 1, color: '#f00'}]}\n- {name: Growing, at: [4, 0, 0], Model: {}}");
    Triangles growing{{kZero, kUp, kRight}, {0, 1, 2}};
    // The mesh grows from 3 vertices to 320,003 in eight rounds, so each upload needs more room
    // than the last, and the still box has to keep its own data throughout.
    for (int frame = 0; frame < 8; ++frame) {
        growing.vertices.resize(growing.vertices.size() + 40'000);
        ComponentOf<Model>("Growing")->parts = growing;
        EXPECT_EQ(ColorAt(kZero), red);
    }
}

TEST_F(Drawing, TheSunCastsAShadowAndLowQualityABlob) {
    Show(R"(
- {name: Sun, Environment: {sunAngles: [90, 0]}}
- {name: Floor, at: [0, -4, 0], Model: [{plane: 30, color: gray}]}
- {name: Figure, at: [3, -1, 0], Model: [{box: 2, bone: Body}], children: [{name: Body}]})");
    for (Quality quality : EnumValues<Quality>()) {
        Graphics::settings.quality = quality;
        // The sun shines straight down, so the shadow lies right below the figure at x = 3. The
        // point at x = -3 is the same floor as far to the other side, and serves as the measure of
        // unshadowed ground.
        EXPECT_LT(ColorAt({3, -4, 0}).r, ColorAt({-3, -4, 0}).r - 25) << EnumName(quality);
    }
}

TEST_F(Drawing, PicturesOfTemplatesAndOfCamerasAreUprightOnAClearGround) {
    // Red above and green below, so that a picture upside down would swap the two colours.
    content::AddFile("Test/Pole.yaml",
                     "Model: [{box: 1, at: [0, 0.5, 0], color: '#f00', glow: 1}, "
                     "{box: 1, at: [0, -0.5, 0], color: '#0f0', glow: 1}]");
    content::AddFile("Test/Monitor.yaml", "RenderTexture: {size: 64}");
    // The pole on layer Bot stands in the middle of the view, but the main camera leaves that
    // layer out: it shows only by way of Spy and the texture that Screen displays.
    Show(R"(
- {name: Portrait, at: [-4, 0, 0], SpriteRenderer: {sprite: {Portrait: {of: Test/Pole}}, height: 6}}
- {name: Screen, at: [4, 0, 0], SpriteRenderer: {sprite: Test/Monitor, height: 6}}
- {use: Test/Pole, layer: Bot}
- {name: Spy, at: [0, 0, -3], Camera: {target: Test/Monitor, layers: Bot, clearMode: SolidColor, background: '#00f'}})");
    for (float x : {-4, 4}) {
        EXPECT_EQ(ColorAt({x, 1, 0}), red);
        EXPECT_EQ(ColorAt({x, -1, 0}), green);
    }
    EXPECT_EQ(ColorAt({-6.7f, 0, 0}), black);
    // Screen is 6 high and its texture is square, so it spans x from 1 to 7, and 6.5 shows the
    // blue that Spy clears to. The template's picture has no ground of its own, and the black
    // behind it shows through.
    EXPECT_EQ(ColorAt({6.5f, 0, 0}), blue);
}

// Each lamp lights its own pool on a dim wall, however many of the four that are summed a scene has.
TEST_F(Drawing, EveryLampOfAFewLightsItsPool) {
    const std::vector<float> places{-6, -2, 2, 6};
    for (size_t count = 1; count <= places.size(); ++count) {
        std::string lamps;
        for (size_t i = 0; i < count; ++i)
            lamps += fmt::format("\n- {{name: Lamp{}, at: [{}, 0, -1], PointLight: {{range: 2.5, intensity: 2}}}}", i,
                                 places[i]);
        const std::string scene = fmt::format("Lamps{}", count);
        content::AddFile(scene + ".scene.yaml",
                         "- {name: Camera, at: [0, 0, -10], Camera: {clearMode: SolidColor, background: '#000'}}\n"
                         "- {name: Wall, Model: [{box: [20, 12, 0.2], color: '#333'}]}" +
                             lamps);
        game.Resize(320, 180);
        game.Open(scene);
        game.DrawEveryFrame(true);
        // A point on the wall's front face 4 m above the row of lamps, beyond their range of 2.5,
        // gives the brightness without a lamp.
        const int unlit = ColorAt({0, 4, -0.1f}).r;
        for (size_t i = 0; i < count; ++i)
            EXPECT_GT(ColorAt({places[i], 0, -0.1f}).r, unlit + 15) << i + 1 << " of " << count;
    }
}

// Lamps behind the camera are nearer, but light nothing in view: they take none of the four that a pixel sums.
TEST_F(Drawing, LampsOutOfViewLeaveTheirPlaceToThoseInIt) {
    std::string lamps;
    for (const float x : {-6.f, -2.f, 2.f, 6.f})
        lamps += fmt::format("\n- {{name: Lamp, at: [{}, 0, -1], PointLight: {{range: 2.5, intensity: 2}}}}", x);
    // These stand at z = -14, behind the camera at -10 and about 4 m from it; the nearest lamps in
    // view are about 9 m away. Choosing by distance alone would spend two of the four places on
    // them.
    for (const float x : {-1.f, 1.f})
        lamps += fmt::format("\n- {{name: Behind, at: [{}, 0, -14], PointLight: {{range: 2.5, intensity: 2}}}}", x);
    Show("\n- {name: Wall, Model: [{box: [20, 12, 0.2], color: '#333'}]}" + lamps);
    const int unlit = ColorAt({0, 4, -0.1f}).r;
    for (const float x : {-6.f, -2.f, 2.f, 6.f}) EXPECT_GT(ColorAt({x, 0, -0.1f}).r, unlit + 15) << x;
}

// The box stands above the view: only its shadow is in it.
TEST_F(Drawing, AThingOutOfViewStillCastsItsShadowIntoIt) {
    Show(R"(
- {name: Sun, Environment: {sunAngles: [45, 0]}}
- {name: Floor, at: [0, -4, 10], Model: [{plane: 40, color: gray}]}
- {name: Box, at: [0, 9, -4], Model: [{box: 2}]})");
    // The test means nothing if the box shows, so it first makes sure that the box's underside, at
    // y = 8, lies above the top of the view.
    ASSERT_GT(Camera::Main()->WorldToViewport({0, 8, -4}).y, 1);
    // The sun falls at 45 degrees towards +z: from the box's centre at y = 9, z = -4 it is 13 m
    // down to the floor, and so 13 m on, to z = 9. The second point is beside the shadow, at the
    // same depth.
    EXPECT_LT(ColorAt({0, -4, 9}).r, ColorAt({5, -4, 9}).r - 25);
}

TEST_F(Drawing, ADeeperCameraDrawsOverTheOtherInsideItsViewport) {
    // The inset camera stands 50 m up with nothing in its view, so its quarter of the screen, the
    // upper right, is plain blue. The red line runs across both upper quarters to show where the
    // main camera is covered.
    Show(R"(
- {name: Inset, at: [0, 50, 0], Camera: {depth: 1, viewport: [0.5, 0.5, 0.5, 0.5], clearMode: SolidColor, background: '#00f'}}
- {name: Aim, LineRenderer: {points: [[-8, 3, 0], [8, 3, 0]], width: 1, color: '#f00'}})");
    EXPECT_EQ(ColorAt({-4, 3, 0}), red);
    EXPECT_EQ(ColorAt({4, 3, 0}), blue);
    EXPECT_EQ(ColorAt({4, -3, 0}), black);

    const auto inset = ComponentOf<Camera>("Inset");
    const Vec3 point{1, 52, 7};
    // Both conversions have to allow for the viewport's offset, as the ray must pass through the
    // very point that was projected.
    const Ray ray = inset->ScreenToRay(inset->WorldToScreen(point));
    EXPECT_LT(Distance(ray.At(Distance(ray.origin, point)), point), 0.001f);
}

// A cutaway's camera over the whole screen hides the player's: only the cutaway is drawn, and the frame's triangles
// are its own. One that leaves part of the screen, or clears only the depth, draws over the other.
TEST_F(Drawing, ACameraOverTheWholeScreenIsTheOnlyOneDrawn) {
    int scenes = 0;
    const auto triangles = [&](const std::string& cover) {
        const std::string scene = "Covered" + std::to_string(++scenes);
        // The cover camera is 50 m up and turned to the sky, away from the 400 tiles, so it adds
        // next to no triangles.
        content::AddFile(scene + ".scene.yaml", R"(
- {name: Tile, repeat: {count: [20, 1, 20], step: 1, center: true}, Model: [{sphere: 0.45}]}
- {name: Eye, at: [0, 6, -14], Camera: {lookAt: [0, 0, 0]}}
- {name: Cover, at: [0, 50, 0], rotate: [-90, 0, 0], Camera: )" +
                                                    cover + "}");
        return TrianglesDrawn(scene, 320, 180);
    };
    // A viewport without area covers nothing, which gives the count for the eye's own view to
    // compare with.
    const int alone = triangles("{depth: 1, viewport: [0, 0, 0, 0]}");
    EXPECT_GT(alone, 10'000);
    EXPECT_LT(triangles("{depth: 1, clearMode: SolidColor}"), 1'000);
    EXPECT_LT(triangles("{depth: 1}"), 1'000);
    EXPECT_GE(triangles("{depth: 1, viewport: [0.5, 0.5, 0.5, 0.5], clearMode: SolidColor}"), alone);
    EXPECT_GE(triangles("{depth: 1, clearMode: Depth}"), alone);
}

TEST_F(Drawing, ACameraInARoomDrawsOnlyTheRoomsItSees) {
    // Red and Green belong to zones at z = 20 but are placed 20 m in front of them, so both stand
    // in plain view at z = 0. Whether they are drawn thus depends on their zone, not on where they
    // are.
    Show(R"(
- {name: Room, at: [0, 0, -10], VisibilityZone: {size: [4, 4, 4], sees: [../Porch]}}
- {name: Porch, at: [-3, 0, 20], VisibilityZone: {size: [2, 2, 2]}, children: [{name: Red, at: [0, 0, -20], Model: [{box: 1, glow: 1, color: '#f00'}]}]}
- {name: Attic, at: [3, 0, 20], VisibilityZone: {size: [2, 2, 2]}, children: [{name: Green, at: [0, 0, -20], Model: [{box: 1, glow: 1, color: '#0f0'}]}]}
- {name: Blue, at: [0, 2, 0], Model: [{box: 1, glow: 1, color: '#00f'}]})");
    EXPECT_EQ(ColorAt({-3, 0, 0}), red);
    EXPECT_EQ(ColorAt({3, 0, 0}), black);
    // Blue is in no zone and so is drawn from inside the room too.
    EXPECT_EQ(ColorAt({0, 2, 0}), blue);

    // The room reaches from z = -12 to -8, so at -13 the camera is in no room and the zones hide
    // nothing from it.
    Camera::Main()->transform->SetPosition({0, 0, -13});
    EXPECT_EQ(ColorAt({3, 0, 0}), green);
    EXPECT_EQ(ColorAt({-3, 0, 0}), red);
}

// A small view drawn into a texture, such as a robber's on the HUD, takes only its share of a frame's triangles.
TEST_F(Drawing, APictureForTheHudTakesTheShareOfTheBudgetThatItsSizeCalls) {
    content::AddFile("Test/Feed.yaml", "RenderTexture: {size: [384, 216]}");
    const auto trianglesSeenBy = [&](const std::string& scene, const std::string& camera) {
        content::AddFile(scene + ".scene.yaml", R"(
- {name: Sun, Environment: {}}
- {name: Tile, repeat: {count: [26, 1, 26], step: 1, center: true}, Model: [{sphere: 0.45}]}
)" + camera);
        return TrianglesDrawn(scene, 1280, 720);
    };
    // The same eye looks at the same 676 spheres in both scenes. The feed has 384 * 216 = 82,944
    // pixels against the screen's 921,600, about a eleventh, and so must make do with far fewer
    // triangles.
    const int onScreen = trianglesSeenBy("OnScreen", "- {name: Eye, at: [0, 6, -14], Camera: {lookAt: [0, 0, 0]}}");
    const int inFeed =
        trianglesSeenBy("InFeed", "- {name: Eye, at: [0, 6, -14], Camera: {lookAt: [0, 0, 0], target: Test/Feed}}");
    EXPECT_GT(onScreen, 20'000);
    EXPECT_LE(inFeed, 9'000);
}

TEST_F(Drawing, AFlakeAtTheLensFadesAwayWhileOneFurtherOffShows) {
    // Flake and Star are both about 1 m from the camera, well inside the fading distance of 4.5,
    // but Star has no fadeNear. FarFlake has it and is 10 m away, so neither nearness nor the
    // setting alone makes a particle vanish.
    Show(R"(
- {name: Flake, at: [0, 0, -9], Particles: {picture: Effects/Shapes/Dot, burst: 1, life: 100, speed: 0, size: 0.3, colors: ['#f00'], fadeNear: 4.5}}
- {name: Star, at: [-0.4, 0, -9], Particles: {picture: Effects/Shapes/Dot, burst: 1, life: 100, speed: 0, size: 0.3, colors: ['#f00']}}
- {name: FarFlake, at: [3, 0, 0], Particles: {picture: Effects/Shapes/Dot, burst: 1, life: 100, speed: 0, size: 1, colors: ['#f00'], fadeNear: 4.5}})");
    EXPECT_EQ(ColorAt({0, 0, -9}), black);
    EXPECT_GT(ColorAt({-0.4f, 0, -9}).r, 200);
    EXPECT_GT(ColorAt({3, 0, 0}).r, 200);
}

TEST_F(Drawing, DressedStagesAndAFieldOfMovingTilesStayWithinTheBudget) {
    const std::string tiles = R"(
- {use: Gallery/course, with: {stage: Stages/Clouds, drop: 2}}
- {name: Tile, repeat: {count: [30, 1, 30], step: 1, center: true}, Model: [{box: [0.9, 0.3, 0.9], round: 0.08, hop: 0.2}]})";
    content::AddFile("Tiles.scene.yaml", tiles);
    // Two small views of the same field, as a HUD shows them, share the frame's budget with the screen.
    content::AddFile("Test/Feed.yaml", "RenderTexture: {size: [384, 216]}");
    content::AddFile("WatchedTiles.scene.yaml",
                     tiles +
                         "\n- {name: Watcher, repeat: {count: [2, 1, 1], step: 4}, at: [-2, 3, -16], "
                         "Camera: {target: Test/Feed, lookAt: [0, 0, 0]}}");
    for (const char* scene : {"Tiles", "WatchedTiles", "StageMeadow", "StageLagoon", "StageSunsetSea", "StageClouds",
                              "StageCircus", "StageNightFair", "StageCandy", "StageDesert", "StageSnow"}) {
        game.Open(scene);
        // Drops what opening the scene may have counted; drawing is then on for the step alone, so
        // the limits apply to that step.
        game.TakeStats();
        game.DrawEveryFrame(true);
        game.StepFrames();
        game.DrawEveryFrame(false);
        const FrameStats stats = game.TakeStats();
        // A lower bound as well, since a stage that failed to appear would pass the upper one.
        EXPECT_GT(stats.triangles, 20'000) << scene;
        EXPECT_LE(stats.triangles, 100'000) << scene;
        EXPECT_LE(stats.drawCalls, 150) << scene;
    }
}

}  // namespace

namespace {

// A first-person hand: a second camera that sees only the held item clears the depth and draws it over the wall that
// it has been pushed into.
TEST_F(Drawing, AHandCameraDrawsItsLayerOverTheWorld) {
    // The item's front face is at z = 0, behind the wall's at -0.1, so with the world's depth kept
    // the wall would hide it. Clearing the depth but not the colour lets the item cover the wall
    // and leaves the rest of the picture.
    Show(R"(
- {name: Wall, at: [0, 0, 0], Model: [{box: [20, 20, 0.2], glow: 1, color: '#0f0'}]}
- {name: Item, layer: Bot, at: [0, 0, 0.5], Model: [{box: 1, glow: 1, color: '#f00'}]}
- {name: Hand, at: [0, 0, -10], Camera: {depth: 1, clearMode: Depth, layers: Bot}})");
    EXPECT_EQ(ColorAt({0, 0, 0}), red);
    EXPECT_EQ(ColorAt({3, 3, 0}), green);
    // Without the hand camera the item is gone, as the main camera leaves out its layer.
    ComponentOf<Camera>("Hand")->SetEnabled(false);
    EXPECT_EQ(ColorAt({0, 0, 0}), green);
}

}  // namespace
