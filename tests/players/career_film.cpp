#include "tests/players/career_film.hpp"

#include <fstream>
#include <optional>

#include "career/level/game_manager.hpp"
#include "career/level/hud/hud.hpp"
#include "career/level/loading_screen.hpp"
#include "tests/players/career.hpp"
#include "tools/driver/drawing_camera.hpp"

namespace career {
namespace {

constexpr int kFramesBetweenPictures = Driver::kFramesPerSecond / 4;
// A shot shorter than this between two others is a flash: no cut meant to be seen is so short.
constexpr int kFlashFrames = Driver::kFramesPerSecond / 4;
// A camera that moves further than this in a frame, or turns further, has cut to another shot.
constexpr float kCutMetres = 1, kCutDegrees = 25;
// The good player has begun to play once he has walked this far or turned his view this much.
constexpr float kMovedMetres = 0.25f, kTurnedDegrees = 3;
// The reaction's peak: this long after the robber has reached the prank that wins the level.
constexpr float kPeakSeconds = 0.75f;
// A picture is flat when this share of it lies within kFlatTolerance of its middle colour on every channel.
constexpr float kFlatShare = 0.9f;
constexpr int kFlatTolerance = 20;

enum class Part { None, Opening, Reaction };

struct Shot {
    std::string camera;
    bool filmed = false;  // some of it in the opening or a reaction
    double from = 0;
    int frames = 0;
};

struct Film {
    std::filesystem::path folder;
    std::optional<double> continued, openingEnded, firstMove, reached;
    bool peakTaken = false;
    Vec3 startSpot, startLook;
    Part part = Part::None;
    int partFrame = 0;
    Ref<Camera> lastCamera;
    Vec3 lastAt, lastLook;
    bool wasInside = false;
    List<Shot> shots;
    Answer pictures = Answer::array();
    int openingPictures = 0, reactionPictures = 0;
};

std::optional<Film> film;

float DegreesBetween(Vec3 a, Vec3 b) {
    return glm::degrees(std::acos(std::clamp(glm::dot(Normalized(a), Normalized(b)), -1.0f, 1.0f)));
}

// The share of the picture, sampled on a grid, that lies near its middle colour.
float FlatShare(const Bitmap& picture) {
    if (picture.width <= 0 || picture.height <= 0) return 1;
    constexpr int kAcross = 64, kDown = 36;
    std::vector<std::array<int, 3>> samples;
    for (int row = 0; row < kDown; ++row)
        for (int column = 0; column < kAcross; ++column) {
            const int x = column * picture.width / kAcross, y = row * picture.height / kDown;
            const std::uint8_t* pixel = &picture.rgba[(std::size_t(y) * picture.width + x) * 4];
            samples.push_back({pixel[0], pixel[1], pixel[2]});
        }
    std::array<int, 3> middle{};
    for (int channel = 0; channel < 3; ++channel) {
        std::vector<int> values;
        for (const auto& sample : samples) values.push_back(sample[channel]);
        std::ranges::nth_element(values, values.begin() + values.size() / 2);
        middle[channel] = values[values.size() / 2];
    }
    const auto near = std::ranges::count_if(samples, [&](const auto& sample) {
        for (int channel = 0; channel < 3; ++channel)
            if (std::abs(sample[channel] - middle[channel]) > kFlatTolerance) return false;
        return true;
    });
    return float(near) / float(samples.size());
}

bool IsUnder(const GameObject& object, const GameObject& root) {
    for (const Transform* at = object.transform.Pointer(); at; at = at->Parent().Pointer())
        if (at == root.transform.Pointer()) return true;
    return false;
}

// The wall of the house that stands between the camera and every robber in its picture, when one does: the shot
// shows him through it. Empty when a robber in the picture is in plain view, or none is in it.
std::string WallBeforeTheRobbers(const Camera& camera) {
    const GameManager* hub = GameManager::Instance.Pointer();
    if (!hub) return "";
    std::string wall;
    for (const Ref<GameObject>& robber : hub->neighbor) {
        if (!robber || !robber->IsActive()) continue;
        // The robber's own capsule, a trigger that the line to his head passes by.
        const Ref<Collider> body = robber->Get<Collider>();
        if (!body || !camera.Sees(body->WorldBounds())) continue;
        const Bounds box = body->WorldBounds();
        const Vec3 head{box.Center().x, box.min.y + box.Size().y * 0.8f, box.Center().z};
        const auto hit =
            Physics::Linecast(camera.transform->Position(), head, Physics::kRayLayers, Physics::Triggers::Ignore);
        if (!hit || IsUnder(*hit->collider->object, *robber)) return "";
        const std::string path = hit->collider->object->Path();
        if (!path.starts_with("/House/")) return "";
        wall = path;
    }
    return wall;
}

const char* PartName(Part part) { return part == Part::Opening ? "opening" : "reaction"; }

void Picture(Driver& game, double at, const List<Ref<Collider>>& inside, const Ref<Camera>& camera) {
    int& count = film->part == Part::Opening ? film->openingPictures : film->reactionPictures;
    const std::string file = fmt::format("{}-{:03}.png", PartName(film->part), count++);
    const float share = FlatShare(game.Shot(film->folder / file));
    Answer picture{{"file", file}, {"part", PartName(film->part)}, {"seconds", std::round(at * 100) / 100}};
    picture["camera"] = camera ? camera->object->Path() : std::string();
    picture["flatShare"] = std::round(double(share) * 100) / 100;
    picture["throughWall"] = camera ? WallBeforeTheRobbers(*camera) : std::string();
    picture["flat"] = share >= kFlatShare;
    picture["inside"] = Answer::array();
    for (const Ref<Collider>& collider : inside) picture["inside"].push_back(collider->object->Path());
    film->pictures.push_back(std::move(picture));
}

// Which part of the film this frame belongs to; notes the opening's end and the first move on the way.
Part PartNow(Driver& game, double at) {
    GameManager& hub = *GameManager::Instance;
    const Ref<GameObject> player = hub.player;
    const Ref<GameObject> look = hub.playerCam ? hub.playerCam : player;
    if (!film->openingEnded) {
        const bool free = hub.IsInputAllowed && game.CanTap("PauseButton");
        const bool offer =
            game.CanTap("BoosterPanel(Clone)/Panel/Close") || game.CanTap("BoosterPanel(Clone)/Panel/Body/Take");
        if (!free && !offer) return Part::Opening;
        film->openingEnded = at;
        if (player) film->startSpot = player->transform->Position();
        if (look) film->startLook = look->transform->Forward();
    }
    if (!film->firstMove && player && look && !hub.PlayersViewCovered() &&
        (Length(player->transform->Position() - film->startSpot) >= kMovedMetres ||
         DegreesBetween(look->transform->Forward(), film->startLook) >= kTurnedDegrees))
        film->firstMove = at;
    if (!film->reached && hub.IsInvoking(&GameManager::ShowLevelWin)) film->reached = at;
    const bool covered = hub.PlayersViewCovered() || hub.showEndCinematic || (hub.mhud && hub.mhud->isLevelCompleted);
    return covered ? Part::Reaction : Part::None;
}

const Command kFilm{"film FOLDER", [](Driver&, const Arguments& words, Answer&) { StartFilm(words.Rest()); }};

}  // namespace

void StartFilm(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    film.emplace();
    film->folder = folder;
}

bool Filming() { return film.has_value(); }

void FilmContinued(Driver& game) {
    if (film && !film->continued) film->continued = game.Elapsed();
}

void FilmFrame(Driver& game) {
    if (!film || !film->continued || !InLevel()) return;
    const double at = game.Elapsed() - *film->continued;
    Part part = PartNow(game, at);
    // While the objective screen fades out over the start of the opening, nothing of the level shows.
    if (part == Part::Opening && Find<Vantrel_5::LoadingScreen>()) part = Part::None;
    const Ref<Camera> camera = DrawingCamera();
    const std::string name = camera ? camera->object->Path() : "";
    const Vec3 where = camera ? camera->transform->Position() : Vec3();
    const Vec3 look = camera ? camera->transform->Forward() : kForward;
    const bool cut = camera != film->lastCamera || Length(where - film->lastAt) > kCutMetres ||
                     DegreesBetween(look, film->lastLook) > kCutDegrees || film->shots.empty();
    film->lastCamera = camera;
    film->lastAt = where;
    film->lastLook = look;
    if (cut) film->shots.Add({name, false, at, 0});
    Shot& shot = film->shots.back();
    ++shot.frames;
    shot.filmed = shot.filmed || part != Part::None;

    film->partFrame = part == film->part ? film->partFrame + 1 : 0;
    film->part = part;
    if (!film->peakTaken && film->reached && at >= *film->reached + kPeakSeconds) {
        film->peakTaken = true;
        game.Shot(film->folder / "peak.png");
    }
    if (part == Part::None) return;
    const List<Ref<Collider>> inside = camera ? CollidersAtEye(*camera) : List<Ref<Collider>>{};
    const bool intoCollider = !inside.empty() && !film->wasInside;
    film->wasInside = !inside.empty();
    if (film->partFrame % kFramesBetweenPictures == 0 || cut || intoCollider) Picture(game, at, inside, camera);
}

Answer TakeFilm() {
    Answer answer;
    if (!film) return answer;
    const auto seconds = [](const std::optional<double>& value) -> Answer {
        return value ? Answer(std::round(*value * 10) / 10) : Answer();
    };
    answer["folder"] = film->folder.string();
    answer["opening"] = seconds(film->openingEnded);
    answer["wait"] = film->openingEnded && film->firstMove ? seconds(*film->firstMove - *film->openingEnded) : Answer();
    answer["openingPictures"] = film->openingPictures;
    answer["reactionPictures"] = film->reactionPictures;
    answer["peak"] = film->peakTaken ? Answer("peak.png") : Answer();
    answer["flat"] = answer["inside"] = answer["throughWall"] = answer["flashes"] = Answer::array();
    for (const Answer& picture : film->pictures) {
        if (picture["throughWall"] != "")
            answer["throughWall"].push_back({{"file", picture["file"]}, {"wall", picture["throughWall"]}});
        if (picture["flat"]) answer["flat"].push_back(picture["file"]);
        if (!picture["inside"].empty())
            answer["inside"].push_back({{"file", picture["file"]}, {"colliders", picture["inside"]}});
    }
    for (int i = 1; i + 1 < film->shots.Count(); ++i) {
        const Shot& shot = film->shots[i];
        if (shot.filmed && shot.frames < kFlashFrames)
            answer["flashes"].push_back(
                {{"seconds", std::round(shot.from * 100) / 100}, {"frames", shot.frames}, {"camera", shot.camera}});
    }
    // A level won by a robber's own task rather than a prank's point: the peak is taken two fifths into its last
    // reaction.
    if (!film->peakTaken && film->reactionPictures > 0) {
        int first = int(film->pictures.size()) - 1;
        while (first > 0 && film->pictures[first - 1]["part"] == "reaction" &&
               double(film->pictures[first]["seconds"]) - double(film->pictures[first - 1]["seconds"]) < 0.5)
            --first;
        const int peak = first + (int(film->pictures.size()) - first) * 2 / 5;
        std::filesystem::copy_file(film->folder / std::string(film->pictures[peak]["file"]), film->folder / "peak.png",
                                   std::filesystem::copy_options::overwrite_existing);
        answer["peak"] = "peak.png";
    }
    Answer whole = answer;
    whole["pictures"] = film->pictures;
    std::ofstream(film->folder / "film.json") << whole.dump(1) << '\n';
    film.reset();
    return answer;
}

}  // namespace career
