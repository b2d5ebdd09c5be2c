#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

struct sqlite3;

namespace engine::platform {

// The preferences: all in memory, with an SQLite file behind them once one is opened.
class PreferenceStore {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    // The one behind `Preferences`.
    static PreferenceStore& Shared();

    // Replaces the values with the file's. A damaged file is set aside under another name and a new one begun.
    // Throws `StartError` if the file cannot be used at all.
    void Open(const std::filesystem::path& file);
    void Close();

    const Value* Find(std::string_view key) const;
    const Values& All() const { return values_; }
    void Set(std::string_view key, Value value);
    void Erase(std::string_view key);

    // Writes every change since the last commit, or none of them: those are tried again by the next commit.
    void Commit();
    // The last commit could not write its changes (a full or locked disk); they are still held and tried again.
    bool Failing() const { return failing_; }

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    int Read(const std::filesystem::path& file);
    bool WriteChanges();

    std::unique_ptr<sqlite3, Closer> database_;
    Values values_;
    std::set<std::string> changed_;
    bool failing_ = false;
};

}  // namespace engine::platform
