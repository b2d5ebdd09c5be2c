/*
 * Answers a script's questions about the game by filling in JSON, and writes preferences. The
 * handlers read the scene tree, the visible controls, the preference store and the Driver's own
 * records. Events and Stats use up what they report, so a second call covers only what came after
 * the first. Lists and maps are set to an empty array or object before they are filled, so that an
 * empty result does not come out as null.
 */
#include "engine/core/world.hpp"
#include "engine/platform/host/preference_store.hpp"
#include "tools/driver/command.hpp"
#include "tools/driver/scene_tree.hpp"

namespace {

using Words = const Arguments&;

// 0.1 and not 0.10000000149.
Answer Shortest(float number) { return std::strtod(fmt::to_string(number).c_str(), nullptr); }

Answer Triple(Vec3 v) { return {Shortest(v.x), Shortest(v.y), Shortest(v.z)}; }

void State(Driver& game, Words, Answer& answer) {
    answer["scene"] = Scenes::ActiveName();
    answer["timeScale"] = Shortest(Time::Scale());
    answer["seconds"] = game.Elapsed();
    answer["faults"] = Faults::Count();
    answer["digest"] = game.Digest();
    // The key is present only once the game has quit.
    if (game.HasQuit()) answer["quit"] = true;
}

// Boots first, so that there is a scene whose controls can be listed.
void Ui(Driver& game, Words, Answer& answer) {
    game.Boot();
    answer["controls"] = Answer::array();
    for (const ui::Control& control : ui::Controls()) {
        Answer rect;
        for (int i = 0; i < 4; ++i) rect.push_back(RoundToInt(control.rect[i]));
        answer["controls"].push_back({{"path", control.object->Path()}, {"text", control.text}, {"rect", rect}});
    }
    answer["texts"] = std::vector<std::string>(ui::Texts());
}

// Climbs from the component's own type through its bases until it meets the wanted one, so asking
// for a base type finds derived components too. The loop ends on null when the chain runs out.
// Types are compared by address, which relies on FindType giving one record for each type.
bool IsA(const Component& component, const content::TypeInfo& wanted) {
    const content::TypeInfo* type = content::FindType(typeid(component));
    while (type && type != &wanted) type = type->base ? content::FindType(*type->base) : nullptr;
    return type != nullptr;
}

void FindByType(Driver&, Words words, Answer& answer) {
    const content::TypeInfo* type = content::FindType(words[0]);
    if (!type) {
        throw DriverError(
            fmt::format("there is no component '{}'{}", words[0], SuggestName(words[0], content::TypeNames())));
    }
    answer["paths"] = Answer::array();
    for (const Ref<GameObject>& object : AllObjects()) {
        const auto matches = [type](const auto& component) { return IsA(*component, *type); };
        // An object is listed once, however many of its components match.
        if (std::ranges::any_of(object->Components(), matches)) answer["paths"].push_back(object->Path());
    }
}

void Inspect(Driver& game, Words words, Answer& answer) {
    const Ref<GameObject> object = game.ObjectAt(words.Rest());
    answer["active"] = object->IsActive();
    answer["position"] = Triple(object->transform->Position());
    answer["rotation"] = Triple(object->transform->EulerAngles());
    answer["scale"] = Triple(object->transform->LocalScale());

    Answer& components = answer["components"] = Answer::object();
    for (const auto& owned : object->Components()) {
        const Component& component = *owned;
        // The transform is left out because its values are given above.
        if (&component == object->transform.Pointer()) continue;

        const std::string type = content::TypeName(typeid(component));
        std::string key = type;
        // JSON keys must be unique, so a second component of a type Door becomes "Door#2" and a
        // third "Door#3".
        for (int n = 2; components.contains(key); ++n) key = fmt::format("{}#{}", type, n);
        components[key] = Answer::parse(content::PrintJson(content::Inspect(component)));
        // Set after the parsed fields are assigned, which would otherwise overwrite it.
        components[key]["enabled"] = component.IsEnabled();
    }
    answer["children"] = Answer::array();
    for (const Ref<Transform>& child : object->transform->Children()) answer["children"].push_back(child->Name());
}

// A missing key arrives as a null pointer. std::get_if gives null for that too, so all three tests
// fail and the answer is null.
Answer Stored(const platform::PreferenceStore::Value* value) {
    if (const auto* whole = std::get_if<int>(value)) return *whole;
    if (const auto* number = std::get_if<float>(value)) return Shortest(*number);
    if (const auto* text = std::get_if<std::string>(value)) return *text;
    return nullptr;
}

void ReadPreference(Driver&, Words words, Answer& answer) {
    answer["value"] = Stored(platform::PreferenceStore::Shared().Find(words[0]));
}

void ReadPreferences(Driver&, Words, Answer& answer) {
    Answer& values = answer["values"] = Answer::object();
    for (const auto& [key, value] : platform::PreferenceStore::Shared().All()) values[key] = Stored(&value);
}

void WritePreference(Driver& game, Words words, Answer& answer) {
    // The pattern lets a value have several words, which only text may use: "pref KEY text two
    // words" is fine, "pref KEY int 1 2" is not. Checked before anything is written.
    if (words[1] != "text" && words.Count() > 3) throw DriverError("expected one number");
    if (words[1] == "int") Preferences::SetInt(words[0], words.Whole(2));
    if (words[1] == "float") Preferences::SetFloat(words[0], words.Number(2));
    if (words[1] == "text") Preferences::SetString(words[0], words.Rest(2));
    // Reads the value back from the store, so the answer shows what is now held. This works
    // because the key is the first argument in both patterns.
    ReadPreference(game, words, answer);
}

void Events(Driver& game, Words, Answer& answer) {
    answer["events"] = Answer::array();
    for (const std::string& event : game.TakeEvents()) answer["events"].push_back(Answer::parse(event));
}

Answer Spread(const std::vector<double>& milliseconds) {
    // Keeps three decimals: 1.23456 becomes 1.235.
    const auto rounded = [](double value) { return std::round(value * 1000) / 1000; };
    const FrameStats::Spread spread = FrameStats::SpreadOf(milliseconds);
    return {{"mean", rounded(spread.mean)}, {"p99", rounded(spread.p99)}, {"max", rounded(spread.max)}};
}

void Stats(Driver& game, Words, Answer& answer) {
    // Taking the stats resets them, so they must be taken once and kept. The object count, load
    // time and memory below are not part of them and do not start afresh.
    const FrameStats stats = game.TakeStats();
    answer["frames"] = stats.simulateMs.size();
    answer["simulateMs"] = Spread(stats.simulateMs);
    answer["drawMs"] = Spread(stats.drawMs);
    answer["triangles"] = stats.triangles;
    answer["drawCalls"] = stats.drawCalls;
    answer["objects"] = World::ObjectCount();
    answer["loadMs"] = Shortest(Scenes::LastLoadMilliseconds());
    answer["residentKilobytes"] = ResidentKilobytes();
}

// Two patterns begin with "pref KEY"; the type and value after the key tell a write from a read.
const Command kCommands[] = {
    {"state", State},
    {"ui", Ui},
    {"find TYPE", FindByType},
    {"get PATH...", Inspect},
    {"pref KEY", ReadPreference},
    {"prefs", ReadPreferences},
    {"pref KEY int|float|text VALUE...", WritePreference},
    {"events", Events},
    {"stats", Stats},
};

}  // namespace
