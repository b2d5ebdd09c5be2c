#pragma once

#include <vector>

// What the frames since the last reading cost.
struct FrameStats {
    struct Spread {
        double mean = 0, p99 = 0, max = 0;
    };
    static Spread SpreadOf(std::vector<double> milliseconds);

    std::vector<double> simulateMs;  // one for each frame
    std::vector<double> drawMs;      // one for each picture drawn
    int triangles = 0;               // of the largest picture, all passes
    int drawCalls = 0;
};

// The memory of the process that is resident now, in kilobytes; 0 where the system does not say.
long ResidentKilobytes();
