/*
 * Turns each analytics event into one line of JSON, appends it to a file in the data folder and
 * hands the same line to the `onAnalytics` hook when one is set. The public functions supply a
 * name and details, `Record` adds the kind and the time, and one `Log` serves the whole process.
 * Without a data folder the file is skipped, but the hook still gets the line.
 */
#include "engine/platform/outside/analytics.hpp"

#include <array>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/platform/application.hpp"
#include "engine/platform/calendar.hpp"
#include "engine/platform/outside/local.hpp"
#include "engine/platform/outside/remote_values.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr std::uintmax_t kLargestFileBytes = 512 * 1024;

// These tables are indexed by the enum's value, so the enums that start at 1 need an empty first
// entry. `at` throws for a value beyond the table.
constexpr std::array kStatusNames{"", "Start", "Complete", "Fail"};
constexpr std::array kFlowNames{"", "Source", "Sink"};
constexpr std::array kActionNames{"Request", "Loaded", "Show", "RewardReceived", "FailedShow"};

bool collectingRevenue = false;

// A full file replaces the previous full one, so there are never more than two. Events come several to a frame, so
// the file stays open between them; each line is flushed at once, and a kill loses none.
class Log {
public:
    void Append(const std::string& line) {
        if (Application::DataFolder().empty()) return;
        const fs::path file = fs::path(Application::DataFolder()) / "analytics.jsonl";
        // Opens on the first line, when the data folder has changed, and again after an opening
        // that failed.
        if (file != file_ || !stream_.is_open()) Open(file);
        // Rolls over before the write that would reach the limit: 524,000 bytes held and a line of
        // 288 make 524,288, which starts a new file. An empty file takes a line of any length.
        if (bytes_ > 0 && bytes_ + line.size() >= kLargestFileBytes) {
            stream_.close();
            std::error_code failed;
            // If the rename fails, `Open` goes on with the same file at its real size, so the line
            // is still kept and the next one tries again.
            fs::rename(file, file.parent_path() / "analytics.old.jsonl", failed);
            Open(file);
        }
        stream_ << line << '\n' << std::flush;
        bytes_ += line.size() + 1;
    }

private:
    void Open(const fs::path& file) {
        stream_.close();
        file_ = file;
        std::error_code absent;
        const std::uintmax_t size = fs::file_size(file, absent);
        // On an error `file_size` gives the largest number there is, which would look like a full
        // file.
        bytes_ = absent ? 0 : size;
        stream_.open(file, std::ios::app);
    }

    fs::path file_;
    std::ofstream stream_;
    std::uintmax_t bytes_ = 0;
};

void Append(const std::string& line) {
    // Never deleted, so that an event sent while the program's statics are being destroyed can
    // still be written.
    static auto& log = *new Log;
    log.Append(line);
}

void Record(std::string_view kind, std::string_view name, const Json& details = Json::object()) {
    Json event{{"kind", kind}, {"name", name}};
    event.update(details);
    event["time"] = Calendar::UtcNow().Format("%Y-%m-%dT%H:%M:%SZ");

    // Text that is not valid UTF-8 gets replacement characters; the default handler would throw.
    const std::string line = event.dump(-1, ' ', false, Json::error_handler_t::replace);
    Append(line);
    if (outside::surroundings.onAnalytics) outside::surroundings.onAnalytics(line);
}

std::string Path(std::initializer_list<std::string_view> steps) {
    std::string path;
    // An empty later step keeps its colon: "Start", "a", "b" and "" give "Start:a:b:".
    for (std::string_view step : steps) path.append(path.empty() ? "" : ":").append(step);
    return path;
}

}  // namespace

std::string_view NameOf(ProgressionStatus status) { return kStatusNames.at(static_cast<size_t>(status)); }

std::string_view NameOf(ResourceFlow flow) { return kFlowNames.at(static_cast<size_t>(flow)); }

void Analytics::Start() { RemoteValues::Fetch(); }

void Analytics::Design(std::string_view name) { Record("design", name); }

void Analytics::Progression(ProgressionStatus status, std::string_view world, std::string_view point,
                            std::string_view phase, int score) {
    Record("progression", Path({NameOf(status), world, point, phase}),
           {{"status", NameOf(status)}, {"world", world}, {"point", point}, {"phase", phase}, {"score", score}});
}

void Analytics::Resource(ResourceFlow flow, std::string_view currency, float amount, std::string_view itemType,
                         std::string_view itemId) {
    const Json details{
        {"flow", NameOf(flow)}, {"currency", currency}, {"amount", amount}, {"itemType", itemType}, {"itemId", itemId},
    };
    Record("resource", Path({NameOf(flow), currency, itemType, itemId}), details);
}

void Analytics::Advert(AdvertAction action, std::string_view network, std::string_view placement, AdvertError error) {
    const char* actionName = kActionNames.at(static_cast<size_t>(action));
    Json details{{"action", actionName}, {"type", "RewardedVideo"}, {"network", network}, {"placement", placement}};
    // Goes out as a number, unlike the action: `NoFill` is 3. Without an error the key is left
    // out.
    if (error != AdvertError::None) details["error"] = static_cast<int>(error);
    Record("advert", Path({actionName, placement}), details);
}

void RevenueAnalytics::SetCollecting(bool on) { collectingRevenue = on; }

void RevenueAnalytics::Send(std::string_view name, std::initializer_list<Parameter> parameters) {
    if (!collectingRevenue) return;

    Json values = Json::object();
    for (const Parameter& parameter : parameters) {
        std::visit([&](const auto& value) { values[std::string(parameter.first)] = value; }, parameter.second);
    }
    // The parameters sit under a key of their own, so one called "name" cannot overwrite the
    // event's name.
    Record("revenue", name, {{"parameters", values}});
}

}  // namespace engine
