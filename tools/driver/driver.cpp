/*
 * Runs the game without a player: it boots the runtime, steps it in frames of fixed length, goes
 * through the start-up menus and loads scenes. Stepping, waiting and loading all end in RunFrame,
 * which advances either the runtime or, while the game is paused, just the calendar. Drawing is
 * optional and goes to an offscreen surface opened on first need. Methods that need a running game
 * call Boot themselves, so callers need not.
 */
#include "tools/driver/driver.hpp"

#include <nlohmann/json.hpp>

#include "engine/content/library.hpp"
#include "engine/platform/host/window.hpp"
#include "engine/render/frame.hpp"
#include "engine/render/graphics.hpp"

namespace {

constexpr const char* kFirstDay = "2025-06-02 12:00:00";
constexpr const char* kMenuScene = "MainMenu";
constexpr const char* kCareerMenuScene = "Menu";
constexpr std::string_view kStartUpScenes[] = {"Splash", "IntermediateToMenu"};
constexpr const char* kPerformanceNoticeOk = "PerformanceNotice/Panel/Body/ButtonRow/Button";
constexpr float kStartUpLimitSeconds = 60;

double MillisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

Driver::Driver(platform::RunOptions options) {
    // The temporary folder is a member, so it stays for as long as the driver does.
    if (options.dataFolder.empty()) options.dataFolder = temporaryFolder_.emplace().Path();
    runtime_.emplace(options);
    Calendar::MakeVirtual(*DateTime::Parse(kFirstDay));
    outside::surroundings.onAnalytics = [this](const std::string& event) { events_.Add(event); };
}

Driver::~Driver() {
    Quit();
    // The callback holds a pointer to this driver, so it must not outlive it. It is cleared after
    // Quit, so events sent while quitting still have a live driver to go to.
    outside::surroundings.onAnalytics = nullptr;
}

void Driver::Boot() {
    if (HasBegun()) return;
    Scenes::Load(0);
    RunFrame();
}

// A game stepped into its start-up and left there has no consent handler nor remote values yet: a later start-up
// plays on from where it stands, as a player would, rather than jump past it.
bool Driver::InStartUp() const {
    const std::string scene = Scenes::ActiveName();
    return !HasBegun() || scene.empty() || std::ranges::find(kStartUpScenes, scene) != std::end(kStartUpScenes);
}

void Driver::StartUp(Game game) {
    // Past the start-up this does nothing, so Load can call it each time.
    if (!InStartUp()) return;
    if (!outside::IsConsentAnswered()) outside::AnswerConsent(true);
    if (!ChooseGame(game, kStartUpLimitSeconds))
        throw DriverError("the start-up got no further than " + Scenes::ActiveName());
}

bool Driver::ChooseGame(Game game, float limit) {
    const std::string_view menu = game == Game::Party ? kMenuScene : kCareerMenuScene;
    const std::string_view choice = game == Game::Party ? "PartyChoice" : "CareerChoice";
    const double end = Elapsed() + limit;
    // The device's performance notice may stand over the choice; a player closes it first.
    const auto ready = [&] {
        // Runs at every check, so the notice is closed whenever it turns up during the wait.
        if (CanTap(kPerformanceNoticeOk)) Tap(kPerformanceNoticeOk);
        return Scenes::ActiveName() == menu || CanTap(choice);
    };
    if (!StepUntil(ready, limit)) return false;
    if (Scenes::ActiveName() != menu) Tap(choice);
    // The menu gets what is left of the limit plus one second: if the choice took 58 of 60
    // seconds, 3 remain. Even a choice in the last frame leaves time for the change of scene.
    return StepUntilScene(menu, static_cast<float>(std::max(0.0, end - Elapsed())) + 1);
}

void Driver::Load(std::string_view scene) {
    // An unknown name skips the start-up, so Open reports it without having moved the game on.
    if (Scenes::Exists(scene)) StartUp();
    Open(scene);
}

void Driver::Open(std::string_view scene) {
    if (!Scenes::Exists(scene)) {
        throw DriverError(fmt::format("there is no scene '{}'{}", scene, SuggestName(scene, content::SceneNames())));
    }
    Scenes::Load(scene);
    RunFrame();
    if (ToLower(Scenes::ActiveName()) != ToLower(scene)) throw DriverError(fmt::format("{} did not load", scene));
    // The first frame makes the change of scene; this one lets the new scene's objects start.
    RunFrame();
}

void Driver::StepFrames(int count) {
    Boot();
    for (int i = 0; i < count; ++i) RunFrame();
}

// A positive time too short to round to one frame still runs one, so that a small step is never
// lost. Zero runs none, but still boots the game.
void Driver::Step(float seconds) { StepFrames(std::max(RoundToInt(seconds * kFramesPerSecond), seconds > 0 ? 1 : 0)); }

bool Driver::StepUntil(const std::function<bool()>& condition, float limit) {
    Boot();
    const double end = Elapsed() + limit;
    // The condition is tested before the limit, so one met by the very last frame counts, and a
    // limit of 0 still tests once.
    while (!condition()) {
        if (Elapsed() >= end) return false;
        RunFrame();
    }
    return true;
}

bool Driver::StepUntilScene(std::string_view scene, float limit) {
    const bool arrived = StepUntil([&] { return Scenes::ActiveName() == scene; }, limit);
    if (arrived) RunFrame();  // its objects start in the frame after the change
    return arrived;
}

void Driver::RunFrame() {
    constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;
    // Counted before the pause is looked at, so paused frames count too.
    ++frames_;
    if (runtime_->IsPaused()) return Calendar::Shift(kFrameSeconds);

    double drawingMs = 0;
    const std::function<void()> draw = [&] {
        if (drawing_ != Drawing::Off) drawingMs = MillisecondsOf([this] { Draw(); });
    };
    const double frameMs = MillisecondsOf([&] { runtime_->Frame(kFrameSeconds, draw); });
    // Drawing happens inside the runtime's frame, so its time is taken off: 5 ms with 3 ms of
    // drawing is stored as 2.
    stats_.simulateMs.push_back(frameMs - drawingMs);
}

void Driver::SetPaused(bool paused) {
    Boot();
    // Focus goes before the pause and returns after the resume, so the two calls mirror each
    // other.
    if (paused) runtime_->SetFocused(false);
    runtime_->SetPaused(paused);
    if (!paused) runtime_->SetFocused(true);
}

List<std::string> Driver::TakeEvents() { return std::exchange(events_, {}); }

List<std::string> Driver::TakeEventNames() {
    List<std::string> names;
    // Taking the events empties the list, so whatever else they held besides the name is gone
    // afterwards.
    for (const std::string& event : TakeEvents()) names.Add(nlohmann::json::parse(event)["name"]);
    return names;
}

void Driver::Resize(int width, int height) {
    Screen::Resize(width, height);
    if (surface_) surface_->ReplaceSurface(width, height);
}

void Driver::OpenSurface() {
    if (surface_) return;
    surface_ = std::make_unique<platform::Window>(Application::Name(), Screen::Width(), Screen::Height(),
                                                  platform::Window::Kind::Offscreen);
}

void Driver::DrawEveryFrame(Drawing drawing) {
    // Draw uses the surface without a check, so it has to be open before drawing is switched on.
    if (drawing != Drawing::Off) OpenSurface();
    drawing_ = drawing;
}

void Driver::Draw() {
    stats_.drawMs.push_back(MillisecondsOf([this] {
        drawing_ == Drawing::CountOnly ? render::CountFrame() : render::DrawFrame();
        surface_->Finish();
    }));
    const auto drawn = render::TakeStats();
    // These keep the heaviest frame, not a sum: frames of 900 and 700 triangles leave 900.
    stats_.triangles = std::max(stats_.triangles, drawn.triangles);
    stats_.drawCalls = std::max(stats_.drawCalls, drawn.drawCalls);
}

Bitmap Driver::Shot(const std::filesystem::path& file) {
    Boot();
    OpenSurface();
    // A shot is drawn at the best quality whatever the game has set; the game's own setting is put
    // back before the pixels are read.
    const Quality own = std::exchange(Graphics::settings.quality, Quality::Best);
    Guard(nullptr, render::DrawFrame);
    // The result is dropped, so that the shot does not count towards the figures Draw collects.
    render::TakeStats();
    Graphics::settings.quality = own;
    Bitmap pixels = render::ReadPixels();
    if (!render::SavePng(pixels, file)) throw DriverError("cannot write " + file.string());
    return pixels;
}
