/*
 * Queues scene changes and carries them out in one place. Load and LoadAsync only check the name
 * and add a Request; ApplySceneRequests later advances each request's progress and calls Apply for
 * those that are ready. Apply builds the new scene, removes the old one in Single mode, and then
 * enters the new objects and raises loaded. The caller and the queue share the SceneLoad, through
 * which progress and permission to activate pass.
 */
#include "engine/core/scenes.hpp"

#include <chrono>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/content/builder.hpp"
#include "engine/content/index.hpp"
#include "engine/content/library.hpp"
#include "engine/core/lifecycle.hpp"
#include "engine/core/text.hpp"

namespace engine {

using detail::Lifecycle;

namespace {

constexpr float kReady = 0.9f, kProgressPerFrame = 0.3f;

struct Request {
    std::string scene;
    Scenes::Mode mode;
    std::shared_ptr<SceneLoad> load;
};

std::vector<Request> requests;
std::string activeName;
int serial = 0;
float lastLoadMilliseconds = 0;

// Gives the name as the content spells it, whatever case was asked for, so that activeName can
// serve as a key in Settings/Scenes. Empty when there is no match.
std::string KnownName(std::string_view name) {
    for (const std::string& known : content::SceneNames())
        if (ToLower(known) == ToLower(name)) return known;
    return {};
}

std::string NameAt(int buildIndex) {
    const content::Node indexes = content::LoadNode("Settings/Scenes");
    // An entry that is not a number parses to nullopt, which equals no index.
    for (const auto& [name, index] : indexes.Entries())
        if (ParseInt(index.AsText()) == buildIndex) return name;
    throw Fault(fmt::format("no scene has the build index {}", buildIndex));
}

void Apply(const Request& request) {
    const auto began = std::chrono::steady_clock::now();
    // Built first, so that a scene with a mistake in it leaves the old one running.
    const List<Ref<Transform>> roots = content::BuildScene(request.scene);
    // An additive scene leaves the active name, the serial and the scene's start time as they
    // were.
    if (request.mode == Scenes::Mode::Single) {
        Lifecycle::DestroyScene(false);
        activeName = request.scene;
        ++serial;
        detail::clock.sceneStart = detail::clock.now;
    }
    Lifecycle::Enter(roots);
    Scenes::loaded(request.scene);
    content::NextGeneration();
#if defined(__GLIBC__)
    // The old scene and what building the new one took are freed by now: their pages go back to the system, or the
    // heap would keep the high-water mark of every scene change.
    malloc_trim(0);
#endif
    lastLoadMilliseconds = std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - began).count();
}

}  // namespace

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string_view name, Mode mode) {
    std::string known = KnownName(name);
    if (known.empty()) throw Fault(fmt::format("unknown scene '{}'{}", name, SuggestName(name, content::SceneNames())));
    return requests.emplace_back(Request{std::move(known), mode, std::make_shared<SceneLoad>()}).load;
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(int buildIndex, Mode mode) { return LoadAsync(NameAt(buildIndex), mode); }
// Starts at the ready mark, so the next pass applies it without the frames of gradual progress.
void Scenes::Load(std::string_view name, Mode mode) { LoadAsync(name, mode)->progress = kReady; }
void Scenes::Load(int buildIndex, Mode mode) { Load(NameAt(buildIndex), mode); }
void Scenes::Reload() { Load(activeName); }
bool Scenes::Exists(std::string_view name) { return !KnownName(name).empty(); }
const std::string& Scenes::ActiveName() { return activeName; }
int Scenes::Serial() { return serial; }
const List<Ref<Transform>>& Scenes::Roots() { return Lifecycle::Roots(); }
float Scenes::LastLoadMilliseconds() { return lastLoadMilliseconds; }

int Scenes::ActiveIndex() {
    const content::Node indexes = content::LoadNode("Settings/Scenes");
    const content::Node* index = indexes.Find(activeName);
    return index ? ParseInt(index->AsText()).value_or(-1) : -1;
}

void detail::ApplySceneRequests() {
    const auto isReady = [](const Request& request) {
        return request.load->progress >= kReady && request.load->allowActivation;
    };
    // Takes the whole queue, so that a load requested by a starting scene or a completed handler
    // waits for the next pass and does not alter the list being walked.
    std::vector<Request> batch = std::exchange(requests, {});
    // A change of scene overtakes everything that was asked for before it.
    std::size_t first = 0;
    // Finds the last ready Single request. With ready requests A (Single), B (Additive) and C
    // (Single), first is 2: A and B are reported done without being built, and only C is applied.
    for (std::size_t i = 0; i < batch.size(); ++i)
        if (batch[i].mode == Scenes::Mode::Single && isReady(batch[i])) first = i;
    for (std::size_t i = 0; i < batch.size(); ++i) {
        SceneLoad& load = *batch[i].load;
        if (i >= first && !isReady(batch[i])) {
            // Progress goes 0.3, 0.6, 0.9 over three passes, and the fourth applies the scene. The
            // cap holds it at 0.9 while activation is not allowed.
            load.progress = std::min(load.progress + kProgressPerFrame, kReady);
            requests.push_back(batch[i]);
            continue;
        }
        if (i >= first) Guard(nullptr, [&] { Apply(batch[i]); });
        load.progress = 1;
        load.isDone = true;
        load.completed();
    }
}

void detail::ForgetScene() {
    // The waiting loads are dropped without raising completed.
    requests.clear();
    activeName.clear();
}

}  // namespace engine
