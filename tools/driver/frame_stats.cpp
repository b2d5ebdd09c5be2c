/*
 * Sums up frame times and reads the memory use that Linux reports for this process.
 */
#include "tools/driver/frame_stats.hpp"

#include <algorithm>
#include <fstream>
#include <numeric>
#include <string>

// Takes a copy, since it sorts. With 200 samples p99 is at index 197, leaving the two slowest out;
// below 100 samples it equals the maximum.
FrameStats::Spread FrameStats::SpreadOf(std::vector<double> milliseconds) {
    if (milliseconds.empty()) return {};

    std::ranges::sort(milliseconds);
    const size_t count = milliseconds.size();
    const double sum = std::accumulate(milliseconds.begin(), milliseconds.end(), 0.0);
    return {sum / static_cast<double>(count), milliseconds[count - 1 - count / 100], milliseconds.back()};
}

long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
    return 0;
}
