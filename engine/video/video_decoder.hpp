#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace engine::video {

// Reads the pictures of an mp4 file.
class VideoDecoder {
public:
    // Empty, with the reason in `error`, if the file holds no playable video.
    static std::unique_ptr<VideoDecoder> Open(const std::string& file, std::string& error);
    ~VideoDecoder();

    int Width() const;
    int Height() const;
    double Seconds() const;

    // Decodes up to the picture that shows at that time. False if that is still the previous one.
    bool AdvanceTo(double seconds);
    // RGBA, top row first.
    std::span<const std::uint8_t> Pixels() const;

private:
    struct State;

    VideoDecoder();

    std::unique_ptr<State> state_;
};

}  // namespace engine::video
