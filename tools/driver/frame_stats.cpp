#include "tools/driver/frame_stats.hpp"

#include <algorithm>
#include <numeric>

FrameStats::Spread FrameStats::SpreadOf(std::vector<double> milliseconds) {
    if (milliseconds.empty()) return {};

    std::ranges::sort(milliseconds);
    const size_t count = milliseconds.size();
    const double sum = std::accumulate(milliseconds.begin(), milliseconds.end(), 0.0);
    return {sum / static_cast<double>(count), milliseconds[count - 1 - count / 100], milliseconds.back()};
}
