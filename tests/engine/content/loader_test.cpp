/*
 * Feeds YAML and JSON, given as text or written to a temporary folder, through the content library
 * and checks what comes out: expanded trees, built objects and assets, or the exact wording of an
 * error. The small asset and component types declared here serve as targets for the fields,
 * references and actions that the YAML names. Several tests depend on what the library remembers
 * between loads, so the order of adding, loading and releasing within a test is part of what is
 * checked.
 */
#include <fstream>

#include "engine/content/expand.hpp"
#include "engine/content/json.hpp"
#include "engine/content/library.hpp"
#include "engine/core/scenes.hpp"
#include "tests/support/scene.hpp"
#include "tools/driver/temporary_folder.hpp"

namespace {

// Sweet counts on from SeaSalt and is 5, the number the JSON test expects; YAML may spell a member
// as sea-salt.
ENUM(Flavour, Plain, SeaSalt = 4, Sweet);

struct Snack {
    std::string label;
    Flavour flavour = Flavour::Plain;
    List<float> prices;
};
RECORD(Snack, label, flavour, prices);

class Menu : public Asset {
public:
    List<Snack> snacks;
};
ASSET(Menu, Asset, FIELDS(snacks));

class Stall : public Component {
public:
    int stock = 0;
    Color paint;
    Ref<Menu> menu;
    List<Ref<Transform>> seats;
    Actions opened;

    void Restock(int amount) { stock += amount; }
};
COMPONENT(Stall, Component, FIELDS(stock, paint, menu, seats, opened), ACTIONS(Restock));

TEST(Content, TemplatesTakeParametersOverridesAndRepeats) {
    // Booth takes seats and color as parameters with defaults, and Counter is the slot that
    // receives the children a user of the template adds.
    content::AddFile("fair/Fair/Things.set.yaml", R"(
Lunch: {Menu: {snacks: [Chips, {label: Nuts, flavour: sea-salt}]}}
Booth:
  params: {seats: 2, color: red}
  slot: Counter
  Stall: {stock: =seats * 10, paint: "${color}@0.5", menu: Fair/Lunch, seats: ~Seats/*}
  children:
    - {name: Counter, children: [{name: Bell}]}
    - {name: Seats, children: [{name: Seat, at: [0, 1, 0], repeat: {count: $seats, step: [2, 0, 0]}}]})");
    LoadTestScene(R"y(
- {use: Fair/Booth}
- use: Fair/Booth
  name: Big
  with: {seats: 3}
  Stall: {opened: ["/Booth:Stall.Restock(5)", "~Bell:SetActive(true)"]}
  children: [{name: ~Bell, active: false}, {name: "Jar${item}", each: [A, B], if: =i > 0}])y");

    const auto big = ComponentOf<Stall>("Big");
    // With seats 3 the expression gives 3 * 10 = 30; the first Booth keeps the default 2 and so
    // starts at 20.
    EXPECT_EQ(big->stock, 30);
    EXPECT_EQ(big->paint.a, 0.5f);
    // The repeat adds its step once for each copy before: the third seat is at x 0 + 2 * 2 = 4,
    // with y 1 unchanged.
    EXPECT_EQ(big->seats[2]->Position(), Vec3(4, 1, 0));
    EXPECT_EQ(big->menu, Resources::Load<Menu>("Fair/Lunch"));
    EXPECT_EQ(big->menu->snacks[1].flavour, Flavour::SeaSalt);
    // Within each, i counts from 0, so A has i 0 and fails the condition while B has 1 and is
    // kept.
    EXPECT_TRUE(FindObject("/Big/Counter/JarB") && !FindObject("/Big/Counter/JarA"));
    // ~Bell in the children changes the template's own Bell and adds no second one.
    EXPECT_FALSE(FindObject("/Big/Counter/Bell")->IsActive());
    big->opened();
    // The wired action reaches the other object with its argument: 20 + 5 = 25.
    EXPECT_EQ(ComponentOf<Stall>("Booth")->stock, 25);
    EXPECT_TRUE(FindObject("/Big/Counter/Bell")->IsActive());
}

// Expansion hands back whatever holds nothing to work out: each way of asking for work is seen at any depth below it.
TEST(Content, EveryTemplateWordIsWorkedOutDeepBelowPlainValues) {
    content::AddFile("fair/Fair/Deep.set.yaml", "Tent: {params: {size: 1}, poles: =size + 1}");
    // Each pair is a YAML value and the JSON it must expand to, in a scope where x is 2 and pair
    // is [m, n]. A failed condition drops its list item, and a let leaves no trace of itself in
    // the result.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"=1 + 2", "3"},
        {"$x", "2"},
        {"'a${x}'", "\"a2\""},
        {"{use: Fair/Tent, with: {size: 3}}", R"({"poles":4})"},
        {"{let: {y: 5}, v: $y}", R"({"v":5})"},
        {"{if: =x > 1, then: big, else: small}", "\"big\""},
        {"[{if: =x > 5, v: 1}, b]", R"(["b"])"},
        {"{pick: [only]}", "\"only\""},
        {"[{cycle: [a, b], repeat: {count: 3}}]", R"(["a","b","a"])"},
        {"[{v: $i, repeat: {count: 2}}]", R"([{"v":0},{"v":1}])"},
        {"[{v: $item, each: [p, q]}]", R"([{"v":"p"},{"v":"q"}])"},
        {"[{scatter: {count: 2}}]", "[{\"at\""},
        {"['...$pair', c]", R"(["m","n","c"])"},
        {"{'k${x}': 1}", R"({"k2":1})"},
    };
    for (const auto& [deep, expanded] : cases) {
        // The value goes four containers deep, a map in a list in a map in a map, next to a plain
        // neighbour. Doubled braces come out of the formatting as single ones.
        const std::string text = fmt::format("{{let: {{x: 2, pair: [m, n]}}, a: {{b: [plain, {{c: {}}}]}}}}", deep);
        static const std::string kFile = "deep";
        const std::string json = content::PrintJson(content::ExpandFile(content::ParseYaml(text, kFile)));
        // Only the beginning is compared, because scatter picks positions that cannot be written
        // down here; its case stops after the key "at".
        EXPECT_TRUE(json.starts_with(fmt::format(R"({{"a":{{"b":["plain",{{"c":{})", expanded))) << text << "\n"
                                                                                                 << json;
    }
}

// A set on disk is read for its names alone when it is mounted, and whole when the first of its entries is needed.
TEST(Content, SetsOnDiskGiveEveryEntryWhateverTheFormOfItsKey) {
    TemporaryFolder folder;
    // The stream is a temporary, so the file is flushed and closed when the statement ends, before
    // anything reads it.
    const auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream(folder.Path() / name) << text;
    };
    // The block form mixes a quoted wildcard, a bare key with a space, a quoted key, a trailing
    // comment, and a value whose colon must not be taken for a key.
    write("Keys.set.yaml", R"(# Snacks of every kind of key.
"*": {Menu: {snacks: [Any]}}
Hot Dogs:
  Menu:
    snacks: [{label: "Long: with mustard"}]
Fries: {Menu: {snacks: [Salted]}}   # a comment
"Ice cream": {Menu: {snacks: [Cone]}}
)");
    // In the flow form both entries share one line, so the keys cannot be found by looking at line
    // starts.
    write("Flow.set.yaml", "{Pie: {Menu: {snacks: [Apple]}}, Tart: {Menu: {snacks: [Lemon]}}}\n");
    content::Mount(folder.Path(), "Stand");

    const auto first = [](std::string_view path) { return Resources::Load<Menu>(path)->snacks[0].label; };
    EXPECT_EQ(first("Stand/Fries"), "Salted");
    EXPECT_EQ(first("Stand/Hot Dogs"), "Long: with mustard");
    EXPECT_EQ(first("Stand/Ice cream"), "Cone");
    // No entry has this name, so the wildcard answers; the names above get their own entries
    // although the wildcard is listed first.
    EXPECT_EQ(first("Stand/Anything"), "Any");
    EXPECT_EQ(first("Stand/Tart"), "Lemon");
    EXPECT_EQ(first("Stand/Pie"), "Apple");
}

// What a file said is kept while the scenes read it, and let go once two in a row have not: then it is read again.
TEST(Content, AFileNotReadOverFourSceneChangesIsReadAgainAndTextGivenIsKept) {
    TemporaryFolder folder;
    const auto write = [&](const std::string& price) {
        std::ofstream(folder.Path() / "Prices.set.yaml") << "Tea: {Menu: {snacks: [" << price << "]}}\n";
    };
    write("Cheap");
    content::Mount(folder.Path(), "Kiosk");
    content::AddFile("Kiosk/Given.set.yaml", "Cake: {Menu: {snacks: [Sponge]}}");
    // Reads the content tree, not a built Menu: an asset stays the same object once loaded, which
    // would hide whether the file was read again.
    const auto first = [](std::string_view path) {
        return content::LoadNode(path).Find("Menu")->Find("snacks")->Items()[0].AsText();
    };
    const auto loadScenes = [](int count) {
        for (int i = 0; i < count; ++i) LoadTestScene("- {name: Stall}");
    };
    EXPECT_EQ(first("Kiosk/Tea"), "Cheap");
    write("Dear");
    // The file on disk has changed by now, but after kKeptOver scene loads the remembered text
    // must still answer.
    loadScenes(Scenes::kKeptOver);
    EXPECT_EQ(first("Kiosk/Tea"), "Cheap") << "read in a scene not long before";
    // One load more than the limit, with no read in between, makes the library go back to the
    // disk.
    loadScenes(Scenes::kKeptOver + 1);
    EXPECT_EQ(first("Kiosk/Tea"), "Dear");
    // Text given by AddFile has no file behind it to read again, so dropping it would lose it for
    // good.
    EXPECT_EQ(first("Kiosk/Cake"), "Sponge");
}

// A scene loaded again is built as it was the first time, random placings included, and sees content added since.
TEST(Content, ASceneLoadedAgainIsTheSameAndSeesContentAddedSince) {
    // The wildcard stands in for Garden/Pot until a file of exactly that name is added further
    // down.
    content::AddFile("Garden/*.yaml", "{name: Weed}");
    content::AddFile("Garden.scene.yaml",
                     "- {use: Garden/Pot}\n- {name: Rose, at: [=rand(), 0, 0], repeat: {count: 2}}");
    const auto load = [] {
        Scenes::Load("Garden");
        StepFrames();
        std::vector<Vec3> roses;
        for (const auto& root : Scenes::Roots())
            if (root->Name() == "Rose") roses.push_back(root->Position());
        return roses;
    };
    const auto first = load();
    ASSERT_EQ(first.size(), 2u);
    // rand() is worked out for each repeated copy, so the two roses differ from each other, yet
    // both return to the same places on the next load.
    EXPECT_NE(first[0], first[1]);
    EXPECT_EQ(load(), first);
    EXPECT_TRUE(FindObject("/Weed"));
    content::AddFile("Garden/Pot.yaml", "{name: Pot}");
    // The exact name now wins over the wildcard, and the changed content does not disturb the
    // random placings.
    EXPECT_EQ(load(), first);
    EXPECT_TRUE(FindObject("/Pot") && !FindObject("/Weed"));
}

// A template copied once can be let go; its copies stay, and the next load builds it anew. Assets are never let go.
TEST(Content, AReleasedTemplateIsBuiltAnewAndItsCopiesStay) {
    content::AddFile("Shop/Stall.yaml", "{name: Stall, children: [{name: Awning}]}");
    content::AddFile("Shop/Till.yaml", "Menu: {snacks: [Coin]}");
    LoadTestScene("- {name: Market}");
    const Ref<GameObject> first = Resources::Load("Shop/Stall");
    const Ref<GameObject> copy = Instantiate(first);
    const Ref<Menu> till = Resources::Load<Menu>("Shop/Till");
    Resources::Release("Shop/Stall");
    Resources::Release("Shop/Till");
    // Releasing a name that was never loaded must pass without a fault.
    Resources::Release("Shop/Never");
    // A Ref to a destroyed object tests as false, which shows that the template itself is gone
    // while its copy lives on.
    EXPECT_FALSE(first);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->transform->Child(0)->object->name, "Awning");
    const Ref<GameObject> again = Resources::Load("Shop/Stall");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->transform->Child(0)->object->name, "Awning");
    // Comparing pointers shows that the asset is the same object, not an equal one built anew.
    EXPECT_EQ(Resources::Load<Menu>("Shop/Till").Pointer(), till.Pointer());
}

class Lamps : public Component {
public:
    // Assigning one of these hands over the same list, so that a change through either owner is
    // seen by both; loading and instantiating give each component a list of its own.
    Shared<List<Ref<GameObject>>> lit;
};
COMPONENT(Lamps, Component, FIELDS(lit));

TEST(Content, SharedListsAreHandedOverWholeAndCopiedApart) {
    LoadTestScene(R"(
- {name: Hall, Lamps: {lit: [/Bulb]}}
- {name: Porch, Lamps: {lit: [/Bulb, /Hall]}}
- {name: Bulb})");
    const auto hall = ComponentOf<Lamps>("Hall"), porch = ComponentOf<Lamps>("Porch");
    EXPECT_FALSE(hall->lit.IsSharedWith(porch->lit));
    EXPECT_EQ(porch->lit->Count(), 2);
    porch->lit = hall->lit;
    hall->lit->Add(FindObject("Porch"));
    EXPECT_EQ(porch->lit->Count(), 2);
    // Porch's first list also held two entries, so the count alone would prove nothing; the second
    // name tells Hall's list, Bulb and Porch, from the old one, Bulb and Hall.
    EXPECT_EQ((*porch->lit)[1]->name, "Porch");

    const auto copy = Instantiate(hall);
    EXPECT_FALSE(copy->lit.IsSharedWith(hall->lit));
    ASSERT_EQ(copy->lit->Count(), 2);
    // The copy grows to three entries while the original must stay at two.
    copy->lit->Add(FindObject("Bulb"));
    EXPECT_EQ(hall->lit->Count(), 2);
    EXPECT_EQ(content::Write(hall->lit).Items().size(), 2u);
}

TEST(Content, MistakesNameTheirFileLineAndTheNearestKnownName) {
    // Each pair is the second line of a file and the start of the error it must raise. The
    // position in the table gives the file its name, and one expected text contains Bad10, so a
    // case added above that one must change it.
    const std::pair<const char*, const char*> cases[] = {
        {"Stal: {}", "2: unknown component 'Stal' (did you mean 'Stall'?)"},
        {"Stall: {stok: 1}", "2: unknown field 'stok' (did you mean 'stock'?)"},
        {"Stall: {stock: many}", "2: expected a whole number, found 'many'"},
        {"Stall: {paint: gren}", "2: unknown colour 'gren' (did you mean 'green'?)"},
        {"Stall: {menu: {snacks: [{flavour: Swet}]}}", "2: unknown member of Flavour 'Swet' (did you mean 'Sweet'?)"},
        {"Stall: {opened: .:Stall.Restok}", "2: unknown action of Stall 'Restok' (did you mean 'Restock'?)"},
        {"Stall: {seats: [./Nobody]}", "2: unknown object 'Nobody'"},
        {"Stall: {stock: =1 / 0}", "2: '1 / 0' is not a finite number"},
        {"Stall: {stock: [}", "2: did not find expected node content"},
        {"children: [{repeat: 1e9}]", "2: the count must lie between"},
        {"use: $name", "2: 'Bad10' uses itself"},
        {"Stall: {seats: [.:Stal]}", "2: unknown component 'Stal' (did you mean 'Stall'?)"},
        {"Stall: {seats: [.:Stall]}", "2: expected a Transform at"}};
    int count = 0;
    for (const auto& [yaml, expected] : cases) {
        // A fresh name for each case keeps an earlier file from answering for a later one.
        const std::string name = fmt::format("Bad{}", count++);
        std::string error;
        try {
            content::AddFile(name + ".yaml", fmt::format("name: X\n{}", yaml));
            Resources::Load(name);
        } catch (const Fault& fault) {
            error = fault.what();
        }
        // If nothing was thrown the error is empty and the comparison fails, so a mistake that
        // goes unnoticed fails the test too.
        EXPECT_TRUE(error.starts_with(name + ".yaml:" + expected)) << error;
    }
}

// A gate that cannot work without its leaf and its posts; the lamp gate inherits the need.
class Gate : public Component {
public:
    Ref<Transform> leaf;
    List<Ref<Transform>> posts;
    float width = 1;
};
// NEEDS names leaf and posts but not width; LampGate adds nothing to it, so its lamp may stay
// empty.
COMPONENT(Gate, Component, FIELDS(leaf, posts, width), NEEDS(leaf, posts));
class LampGate : public Gate {
public:
    Ref<Transform> lamp;
};
COMPONENT(LampGate, Gate, FIELDS(lamp));

TEST(Content, TheCheckNamesEveryNeededFieldThatASceneLeavesEmpty) {
    content::AddFile("Gates.scene.yaml", R"(
- {name: Post}
- {name: Whole, Gate: {leaf: /Post, posts: [/Post]}}
- {name: NoLeaf, Gate: {posts: [/Post]}}
- name: Yard
  active: false
  children: [{name: NoPosts, LampGate: {leaf: /Post, posts: []}}]
)");
    // A list with no entries counts as empty, objects under an inactive parent are checked too,
    // and an inherited need is reported under the derived type's name.
    EXPECT_EQ(content::CheckScene("Gates"),
              (std::vector<std::string>{"/NoLeaf: Gate.leaf is needed and left empty",
                                        "/Yard/NoPosts: LampGate.posts is needed and left empty"}));
}

TEST(Content, JsonIsCompactInFieldOrderAndGarbageIsRefused) {
    const std::string text = ToJson(Snack{"7", Flavour::Sweet, {0.1f, 2}});
    // The label stays quoted although it looks like a number, the enum is written as its number,
    // and 0.1f is printed short, not as 0.100000001.
    EXPECT_EQ(text, R"({"label":"7","flavour":5,"prices":[0.1,2]})");
    EXPECT_EQ(ToJson(*FromJson<Snack>(text)), text);
    // A key that the record does not know is skipped, so text with additional fields can still be
    // read.
    EXPECT_EQ(FromJson<Snack>(R"({"label":"x","later":1})")->label, "x");
    // Besides broken text this covers sound JSON of the wrong kind: null, a bare number, a string
    // in place of a list, and a number that no Flavour has.
    for (const char* garbage : {"", "{", "null", "7", R"({"prices":"x"})", R"({"flavour":99})"})
        EXPECT_FALSE(FromJson<Snack>(garbage)) << garbage;
}

}  // namespace
