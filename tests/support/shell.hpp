#pragma once

#include <sys/wait.h>

#include <cstdio>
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

// A program of this build, quoted for the shell.
inline std::string BuiltProgram(const std::string& name) {
    return "'" + (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string() + "'";
}
