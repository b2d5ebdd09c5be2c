#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

struct ShellResult {
    int status = -1;
    std::string output;
};

inline ShellResult RunShell(const std::string& command) {
    ShellResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    for (int c; (c = std::fgetc(pipe)) != EOF;) result.output += static_cast<char>(c);
    if (const int status = pclose(pipe); WIFEXITED(status)) result.status = WEXITSTATUS(status);
    return result;
}

// A program of this build (or a copy of it in another folder), quoted for the shell. HIJINKS_RUNNER names what runs
// a build for another kind of machine.
inline std::string BuiltProgram(
    const std::string& name,
    const std::filesystem::path& folder = std::filesystem::read_symlink("/proc/self/exe").parent_path()) {
    const char* runner = std::getenv("HIJINKS_RUNNER");
    return (runner && *runner ? std::string(runner) + " '" : "'") + (folder / name).string() + "'";
}
