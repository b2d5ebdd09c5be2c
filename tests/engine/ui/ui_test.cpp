/*
 * Drives the user interface as a player would, with fingers, keys and typed text, and checks
 * positions, clicks and values after stepping frames. The fixture loads a small YAML scene into a
 * 1920 by 1080 window, so expected positions can be worked out by hand. Points are given in canvas
 * units and become window pixels before they reach the input feed. The typesetting and painting
 * tests need no scene and call those parts directly.
 */
#include "engine/input/feed.hpp"
#include "engine/ui/paint/painter.hpp"
#include "engine/ui/paint/typesetter.hpp"
#include "engine/ui/queries.hpp"
#include "tests/support/scene.hpp"

namespace {

class Ui : public testing::Test {
protected:
    void Show(std::string_view children) {
        Screen::Resize(1920, 1080);
        // The doubled braces are fmt's escape for a plain pair. The children come in as an
        // argument, so their own braces are not read as placeholders.
        LoadTestScene(fmt::format("- name: Screen\n  Canvas: {{}}\n  children:{}", children));
        StepFrames();
    }

    // Points are canvas units from the middle of the screen.
    static Vec2 Window(Vec2 point) {
        // ToScreen measures y from the bottom of the window and the input feed from the top, hence
        // the flip below.
        const Vec2 pixels = Canvas::ToScreen({point, 0});
        return {pixels.x, Screen::Height() - pixels.y};
    }
    // The last move lands exactly on the end point. With no frames the loop is skipped, so nothing
    // is divided by zero and the finger goes down and up in one place. Without the lift, finger 0
    // stays down through whatever the test does next.
    static void Drag(Vec2 from, Vec2 to, int frames = 10, bool lift = true) {
        input::FingerDown(0, Window(from));
        StepFrames();
        for (int i = 1; i <= frames; ++i) {
            input::FingerMove(0, Window(Lerp(from, to, float(i) / frames)));
            StepFrames();
        }
        if (lift) input::FingerUp(0, Window(to));
        StepFrames();
    }
    static void Tap(Vec2 point) { Drag(point, point, 0); }
    static void Press(Key key) {
        // Both events arrive before a frame is stepped, so a key that goes down and up within one
        // frame must still count.
        input::KeyDown(key);
        input::KeyUp(key);
        StepFrames(3);
    }
    // Rounds to whole units, so that small fractions from layout or easing do not break exact
    // comparisons.
    static Vec2 Where(std::string_view name) { return glm::round(Vec2(FindObject(name)->transform->Position())); }

    // Call it after Show, since it finds only the buttons that exist by then. Inactive ones are
    // included so that a popup opened later is counted too. The name is copied into the handler,
    // which therefore never reads a button that may be gone.
    void CountClicks() {
        for (const auto& button : FindAll<Button>(Inactive::Include))
            button->clicked.Add([this, name = button->Name()] { clicks += name + " "; });
    }
    std::string clicks;
};

TEST_F(Ui, RectanglesFollowTheirAnchorsAndTheWindow) {
    Show(R"yaml(
    - {name: Corner, Rect: {anchor: top-left, at: [40, -40], size: [300, 100]}}
    - name: Foot
      Rect: {anchor: bottom, size: [fill, 120], inset: 20}
      children: [{name: Half, Rect: {anchor: right, size: [50%, fill]}}])yaml");
    // The canvas runs from -960 to 960 and from -540 to 540, so the centre is -960 + 40 + 150 =
    // -770 across and 540 - 40 - 50 = 450 up.
    EXPECT_EQ(Where("Corner"), Vec2(-770, 450));
    // Foot is 1920 less two insets of 20, which is 1880, and Half takes 50% of that.
    EXPECT_EQ(ComponentOf<Rect>("Half")->Size(), Vec2(940, 120));

    Screen::Resize(800, 600);
    StepFrames();
    // A narrower window keeps the canvas 1920 wide and makes it taller: 600 * 1920 / 800 = 1440,
    // so the top is at 720 and the centre at 720 - 90 = 630.
    EXPECT_EQ(Where("Corner"), Vec2(-770, 630));
    Screen::Resize(2520, 1080);
    StepFrames();
    // A wider window widens the canvas to 2520. Foot is then 2480 and Half 1240, whose centre lies
    // 620 left of Foot's right edge at 1240.
    EXPECT_EQ(Where("Half"), Vec2(620, -460));

    const auto corner = ComponentOf<Rect>("Corner");
    corner->transform->SetPosition({-1100, 480, 0});
    // Moving the transform is read back as an anchored offset: the left edge is at -1100 - 150 =
    // -1250, which is 10 inside the canvas edge at -1260.
    EXPECT_EQ(corner->AnchoredPosition(), Vec2(10, -10));
    const auto copy = Instantiate(corner, FindObject("Foot")->transform);
    // The copy keeps its offset of (10, -10), now from Foot's top left corner at (-1240, -400):
    // -1240 + 10 + 150 = -1080.
    EXPECT_EQ(copy->transform->Position(), Vec3(-1080, -460, 0));
}

TEST_F(Ui, LayoutsFollowTheirChildren) {
    Show(R"yaml(
    - name: Line
      Rect: [1000, 100]
      Row: {gap: 20}
      children:
        - {name: Fixed, Rect: [200, 50]}
        - {name: Rest, Rect: fill}
        - {name: Word, Rect: [auto, 50], Text: Hi}
    - name: Cells
      Rect: {anchor: top, size: [450, auto]}
      Grid: {cell: [200, 100], gap: 10}
      children: [{name: "Cell${i}", repeat: 3, Rect: fill}]
    - name: Stack
      Rect: {anchor: bottom, size: [auto, auto]}
      Column: {}
      children:
        - name: Pair
          Rect: [auto, auto]
          Row: {}
          children: [{name: Tag, Rect: [auto, 50], Text: Hi}, {Rect: [100, 40]}])yaml");
    EXPECT_EQ(Where("Fixed"), Vec2(-400, 0));
    const auto width = [](const char* name) { return ComponentOf<Rect>(name)->Size().x; };
    const float stack = width("Stack");
    EXPECT_EQ(stack, width("Tag") + 100);
    // The new width has to pass up through two automatic sizes, from Tag to Pair and from Pair to
    // Stack.
    ComponentOf<Text>("Tag")->text = "Hello there";
    StepFrames();
    EXPECT_GT(width("Stack"), stack + 50);
    EXPECT_EQ(width("Stack"), width("Pair"));
    EXPECT_EQ(width("Pair"), width("Tag") + 100);
    const float rest = ComponentOf<Rect>("Rest")->Size().x;
    // Rest and Word share what remains of the line: 1000 - 200 - 2 * 20 = 760.
    EXPECT_NEAR(rest + ComponentOf<Rect>("Word")->Size().x, 760, 0.01);
    ComponentOf<Text>("Word")->text = "Hello there";
    StepFrames();
    EXPECT_LT(ComponentOf<Rect>("Rest")->Size().x, rest - 100);

    // Two columns of 200 fit into 450, and Cell2 starts the second row. The columns take 410 and
    // are centred, so its x is -205 + 100 = -105, and its y is 540 - 100 - 10 - 50 = 380.
    EXPECT_EQ(Where("Cell2"), Vec2(-105, 380));
    FindObject("Cell0")->SetActive(false);
    // No frame is stepped after the cell is hidden, so sizes and positions must be up to date as
    // soon as they are read.
    EXPECT_EQ(ComponentOf<Rect>("Cells")->Size().y, 100);
    EXPECT_EQ(Where("Cell2"), Vec2(105, 490));
}

TEST_F(Ui, TheTopmostHitTakesATouchOrAKey) {
    Show(R"yaml(
    - {name: Back, Rect: [600, 200], Button: {key: Escape}, children: [{Text: "<b>Go</b>"}]}
    - {name: Front, Rect: 100, Button: {}}
    - name: Popup
      active: false
      Canvas: {order: 1}
      Image: {blocks: true}
      children: [{name: Close, Rect: {at: [0, 300], size: 100}, Button: {key: Escape}}])yaml");
    CountClicks();
    // The interface must answer even while game time stands still.
    Time::SetScale(0);
    Tap({0, 0});
    Tap({200, 0});
    // Lifting the finger outside Back is no click, so the second Back in the list comes from the
    // Escape key.
    Drag({200, 0}, {200, 400});
    Press(Key::Escape);
    EXPECT_EQ(std::exchange(clicks, ""), "Front Back Back ");
    EXPECT_EQ(ui::Controls()[0].text, "Go");
    EXPECT_FALSE(IsOverUi({10, 10}));

    // A Front that is not interactable, or whose button is disabled, still takes the tap. Back,
    // which lies beneath it, must not receive it.
    ComponentOf<Button>("Front")->interactable = false;
    Tap({0, 0});
    ComponentOf<Button>("Front")->interactable = true;
    ComponentOf<Button>("Front")->SetEnabled(false);
    Tap({0, 0});
    EXPECT_EQ(clicks, "");

    FindObject("/Screen/Popup")->SetActive(true);
    // The popup's blocking image swallows this tap. Back and Close both listen for Escape, and
    // only the one on the higher canvas gets it.
    Tap({200, 0});
    Press(Key::Escape);
    EXPECT_EQ(clicks, "Close ");
    EXPECT_FALSE(ui::ControlOf(*FindObject("Back")));
    EXPECT_TRUE(IsOverUi({10, 10}));
}

TEST_F(Ui, AButtonMayVanishUnderTheFinger) {
    Show(R"yaml(
    - {name: Doomed, Rect: 200, Button: {pressed: [".:Destroy"]}}
    - {name: Shy, Rect: {at: [400, 0], size: 200}, Button: {pressed: [".:SetActive(false)"]}})yaml");
    CountClicks();
    const auto shy = ComponentOf<Button>("Shy");
    // Pressed fires as the finger goes down, so Doomed is destroyed while the finger still has to
    // move and lift.
    Drag({0, 0}, {60, 0});
    Tap({400, 0});
    shy->SetActive(true);
    EXPECT_EQ(clicks, "");
    // The lift came while Shy was inactive, so the hold must have ended without it.
    EXPECT_FALSE(shy->IsHeld());
}

TEST_F(Ui, AListScrollsFromItsButtonsAndSpringsBack) {
    Show(R"yaml(
    - name: List
      Rect: [400, 400]
      ScrollView: {content: ./Content}
      children:
        - name: Content
          Rect: {anchor: top, size: [fill, auto]}
          Column: {}
          children: [{name: "Item${i}", repeat: 10, Rect: [fill, 200], Button: {}}])yaml");
    CountClicks();
    const auto list = ComponentOf<ScrollView>("List");
    // Item2 reaches from -200 to -400 but lies outside the 400 high list, so this tap must hit
    // nothing.
    Tap({0, -300});
    // Pulls the list down past its top, where a position of 1 means the top. It has to spring back
    // there exactly.
    Drag({0, 0}, {0, -180});
    StepSeconds(2);
    EXPECT_EQ(list->NormalizedPosition().y, 1);

    Drag({0, -150}, {0, 150});
    const float atRelease = list->content->AnchoredPosition().y;
    StepSeconds(3);
    // The content must glide on after the finger has lifted.
    EXPECT_GT(list->content->AnchoredPosition().y, atRelease + 200);
    EXPECT_EQ(clicks, "");

    list->SetVerticalPosition(0);
    // At the bottom, Item9 fills the lower half of the list, from 0 to -200.
    Tap({0, -100});
    list->CenterOn(FindObject("Item4")->transform);
    Tap({0, 0});
    EXPECT_EQ(clicks, "Item9 Item4 ");
}

TEST_F(Ui, ACarouselSpinsRoundAndRestsOnAPanel) {
    Show(R"yaml(
    - name: Cards
      SnapScroll: {content: ./Content, spacing: 500}
      children: [{name: Content, Rect: fill, children: [{name: "Card${i}", repeat: 5, Rect: 300}]}])yaml");
    const auto cards = ComponentOf<SnapScroll>("Cards");
    // The five cards form a ring, so the last one stands one spacing to the left of the first.
    EXPECT_EQ(Where("Card4"), Vec2(-500, 0));
    cards->velocity.x -= 20000;
    StepSeconds(4);
    EXPECT_EQ(Where(fmt::format("Card{}", cards->CenteredPanel())), Vec2(0));

    cards->velocity.x -= 20000;
    StepFrames(10);
    // A request for a panel must win over the spin still under way.
    cards->GoToPanel(3);
    StepSeconds(1);
    EXPECT_EQ(Where("Card3"), Vec2(0));
    // Card3 ends at -400 and Card4 at 100, so Card4 is the nearer one to come to rest.
    Drag({0, 0}, {-400, 0}, 120);
    StepSeconds(1);
    EXPECT_EQ(cards->CenteredPanel(), 4);
}

TEST_F(Ui, TheStickAndTheJumpButtonWorkTogether) {
    Show(R"yaml(
    - use: UI/Joystick
    - use: UI/JumpButton)yaml");
    const auto stick = Find<Joystick>();
    int jumps = 0;
    Find<Button>()->pressed.Add([&] { ++jumps; });
    // Finger 0 stays on the stick, so the jump button has to work with a second finger.
    Drag({-500, -200}, {-500, 400}, 5, false);
    input::FingerDown(1, Window(Where("JumpButton")));
    Press(Key::Space);
    // One jump comes from the finger and one from the space key.
    EXPECT_EQ(jumps, 2);
    EXPECT_NEAR(Input::Axis("Vertical"), 1, 0.001);

    stick->SetActive(false);
    stick->SetActive(true);
    // Finger 0 is still down, yet switching the stick off and on must let go of it.
    EXPECT_EQ(Input::Axis("Vertical"), 0);
    input::KeyDown(Key::A);
    StepFrames();
    EXPECT_EQ(stick->Value(), Vec2(-1, 0));
}

TEST_F(Ui, SlidersTogglesAndFieldsTakeInput) {
    Show(R"yaml(
    - {use: UI/Slider, Slider: {max: 10, wholeNumbers: true}}
    - {use: UI/Toggle, Rect: {at: [0, 200]}}
    - {use: UI/TextField, with: {limit: 4}, Rect: {at: [0, -200]}})yaml");
    // Ends 4 units off the middle, so exactly 5 comes from the rounding to whole numbers.
    Drag({-200, 0}, {4, 0});
    EXPECT_EQ(Find<Slider>()->value, 5);
    Tap({0, 200});
    EXPECT_FALSE(Find<Toggle>()->isOn);

    Tap({0, -200});
    // The limit counts characters, not bytes: four are kept and the exclamation mark is dropped.
    // Backspace then removes a whole two-byte letter.
    input::Type("Zoéé!");
    StepFrames();
    Press(Key::Backspace);
    // Takes the focus away. The x would still fit within the limit, so only the lost focus keeps
    // it out.
    Tap({800, 0});
    input::Type("x");
    StepFrames();
    EXPECT_EQ(Find<TextField>()->text, "Zoé");
}

TEST(Typesetting, WrapsShrinksAndReadsTags) {
    const ui::TextFrame wrapping{.box = {300, 400}, .size = 50, .wrap = true};
    const auto wrapped = ui::Typeset("one two three four five\nsix", wrapping);
    EXPECT_GE(wrapped.lines, 3);
    EXPECT_LE(wrapped.extent.x, 300);

    const auto shrunk = ui::Typeset("Unbreakable", {.box = {150, 60}, .size = 50, .wrap = true, .fit = true});
    EXPECT_EQ(shrunk.lines, 1);
    // The word cannot wrap, so it must shrink. The range catches a fit that is too small as well
    // as one that is too wide for 150.
    EXPECT_NEAR(shrunk.extent.x, 148, 2.1);

    const auto styled = ui::Typeset("<color=#ff0000><size=200%>a</size></color><b>é", wrapping);
    ASSERT_EQ(styled.letters.size(), 2u);
    EXPECT_EQ(styled.letters[0].color, Color(1, 0, 0));
    // 200% of the frame's size of 50.
    EXPECT_EQ(styled.letters[0].size, 100);
    EXPECT_EQ(styled.letters[1].glyph, ui::font::Glyph(U'é', true));
    // Only text that reads as a proper tag is removed. A stray bracket or a size without a number
    // stays visible.
    EXPECT_EQ(ui::WithoutTags("1 < 2 </b><size=x> <"), "1 < 2 <size=x> <");
    // Neither byte is valid UTF-8 here, and each must still yield one letter instead of being
    // skipped or read past the end.
    EXPECT_EQ(ui::Typeset("\xff\xc3", wrapping).letters.size(), 2u);
}

// A fill wholly beneath an opaque one shrinks to nothing; one whose edge or corner still shows is kept whole.
TEST(Painting, AnOpaqueFillLeavesOutOnlyWhatItHidesWholly) {
    const Color ink = Color::kBlack;
    const ui::Brush cover{.box = Area::Around({}, {200, 200}), .round = 40, .top = ink, .bottom = ink};
    struct Case {
        const char* what;
        ui::Brush under, over;
        bool hidden;
    };
    // The first card's corners share their centres with the cover's, with radius 30 inside 40. The
    // square corner at (95, 95) is about 49 from the cover's corner centre at (60, 60), so it
    // shows past the radius of 40. For the translucent cover, one end of the gradient below full
    // alpha is enough.
    const Case cases[] = {
        {"a rounded card inside",
         {.box = Area::Around({}, {180, 180}), .round = 30, .top = ink, .bottom = ink},
         cover,
         true},
        {"a blurred shadow inside",
         {.box = Area::Around({}, {100, 100}), .soft = 20, .top = ink, .bottom = ink},
         cover,
         true},
        {"the same shape, its rim blended twice", cover, cover, false},
        {"square corners past the round ones",
         {.box = Area::Around({}, {190, 190}), .top = ink, .bottom = ink},
         cover,
         false},
        {"beneath a translucent cover",
         {.box = Area::Around({}, {50, 50}), .top = ink, .bottom = ink},
         {.box = cover.box, .top = ink.WithAlpha(0.9f), .bottom = ink},
         false},
        {"inside a frame's hole",
         {.box = Area::Around({}, {50, 50}), .top = ink, .bottom = ink},
         {.box = cover.box, .stroke = 20, .top = ink, .bottom = ink},
         false},
        {"beneath a band",
         {.box = Area::Around({}, {50, 50}), .top = ink, .bottom = ink},
         {.box = cover.box, .band = {0, 0.6f}, .top = ink, .bottom = ink},
         false},
    };
    for (const Case& one : cases) {
        for (const bool onScreen : {true, false}) {
            ui::Painter painter;
            // Without a screen area the painter must leave fills alone, whatever covers them.
            if (onScreen) painter.screen = Area::Around({}, {1000, 1000});
            painter.Fill(one.under);
            const size_t count = painter.list.vertices.size();
            painter.Fill(one.over);
            const auto& vertices = painter.list.vertices;
            // The first count vertices belong to the lower fill. A hidden fill keeps its vertices,
            // but they all move to one point and so cover no area.
            const bool collapsed = std::all_of(vertices.begin(), vertices.begin() + count,
                                               [&](const ui::Vertex& v) { return v.position == vertices[0].position; });
            EXPECT_EQ(collapsed, one.hidden && onScreen) << one.what << (onScreen ? " on the screen" : " in the world");
            EXPECT_GT(vertices.size(), count) << one.what;
        }
    }
}

}  // namespace
