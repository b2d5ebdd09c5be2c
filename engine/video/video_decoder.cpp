/*
 * Plays the pictures of an MP4 file as RGBA pixels, using FFmpeg's libraries. Open reads the
 * header and decodes the first picture. AdvanceTo then moves to the picture due at a given time,
 * and Pixels shows the last one converted. State always decodes one picture ahead, in `next`,
 * because only the time of the following picture tells whether the current one is still due.
 */
#include "engine/video/video_decoder.hpp"

#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace engine::video {
namespace {

// Its square limits the area, not each side. 4096 * 4096 * 4 is 67,108,864, so the byte count in
// Open fits an int.
constexpr int kLargestSide = 4096;
constexpr int kBytesPerPixel = 4;
constexpr size_t kScalerOverrun = 64;  // its vector code may write past the last row

std::string Describe(int status) {
    char text[AV_ERROR_MAX_STRING_SIZE];
    return av_make_error_string(text, sizeof text, status);
}

}  // namespace

struct VideoDecoder::State {
    AVFormatContext* container = nullptr;
    AVStream* stream = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* shown = av_frame_alloc();
    AVFrame* next = av_frame_alloc();
    bool hasNext = false;
    double asked = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    // Also runs after an Open that failed halfway, as each of these calls accepts null. The stream
    // belongs to the container and goes with it.
    ~State() {
        av_frame_free(&next);
        av_frame_free(&shown);
        av_packet_free(&packet);
        sws_freeContext(scaler);
        avcodec_free_context(&codec);
        avformat_close_input(&container);
    }

    int Open(const std::string& file) {
        // Naming the protocol and the format keeps a file from posing as an address or as a playlist.
        int status = avformat_open_input(&container, ("file:" + file).c_str(), av_find_input_format("mp4"), nullptr);
        if (status < 0) return status;

        const AVCodec* decoder = nullptr;
        status = av_find_best_stream(container, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
        if (status < 0) return status;

        stream = container->streams[status];
        codec = avcodec_alloc_context3(decoder);
        codec->max_pixels = kLargestSide * kLargestSide;
        if ((status = avcodec_parameters_to_context(codec, stream->codecpar)) < 0) return status;
        if ((status = avcodec_open2(codec, decoder, nullptr)) < 0) return status;

        DecodeNext();
        // FFmpeg marks an unknown duration with a negative number, so that is refused too; Seconds
        // relies on it.
        if (!hasNext || stream->duration <= 0) return AVERROR_INVALIDDATA;
        width = next->width;
        height = next->height;
        pixels.resize(static_cast<size_t>(width * height * kBytesPerPixel) + kScalerOverrun);
        return 0;
    }

    // A damaged packet is skipped; the previous picture then shows for longer.
    void DecodeNext() {
        int status;
        // EAGAIN means that the codec wants input. At the end of the file a null packet makes it
        // hand out the pictures it still holds; after those it reports the end, and hasNext
        // becomes false.
        while ((status = avcodec_receive_frame(codec, next)) == AVERROR(EAGAIN)) {
            if (av_read_frame(container, packet) < 0) {
                avcodec_send_packet(codec, nullptr);
            } else if (packet->stream_index == stream->index) {
                avcodec_send_packet(codec, packet);
            }
            av_packet_unref(packet);
        }
        hasNext = status >= 0;
    }

    void Rewind() {
        av_seek_frame(container, stream->index, 0, AVSEEK_FLAG_BACKWARD);
        // Drops what is left from the old place. A codec that has been drained takes no new
        // packets until it is flushed.
        avcodec_flush_buffers(codec);
        DecodeNext();
    }

    double ToSeconds(std::int64_t ticks) const { return static_cast<double>(ticks) * av_q2d(stream->time_base); }

    bool ConvertShown() {
        // The scaler is rebuilt only when the picture's size or format changes. A later picture of
        // another size is scaled to that of the first.
        scaler = sws_getCachedContext(scaler, shown->width, shown->height, static_cast<AVPixelFormat>(shown->format),
                                      width, height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        std::uint8_t* planes[4] = {pixels.data()};
        const int strides[4] = {width * kBytesPerPixel};
        return scaler && sws_scale(scaler, shown->data, shown->linesize, 0, shown->height, planes, strides) > 0;
    }
};

VideoDecoder::VideoDecoder() : state_(std::make_unique<State>()) {}

VideoDecoder::~VideoDecoder() = default;

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::string& file, std::string& error) {
    av_log_set_level(AV_LOG_QUIET);
    std::unique_ptr<VideoDecoder> decoder(new VideoDecoder);
    const int status = decoder->state_->Open(file);
    if (status >= 0) return decoder;

    error = Describe(status);
    return nullptr;
}

int VideoDecoder::Width() const { return state_->width; }

int VideoDecoder::Height() const { return state_->height; }

double VideoDecoder::Seconds() const { return state_->ToSeconds(state_->stream->duration); }

bool VideoDecoder::AdvanceTo(double seconds) {
    State& state = *state_;
    // Going back decodes from the start again, so it takes longer the later the time asked for.
    if (seconds < state.asked) state.Rewind();
    state.asked = seconds;

    bool advanced = false;
    // With pictures at 0, 0.04, 0.08 and 0.12, a first call for 0.1 passes three and converts only
    // the one at 0.08. A call for 0.11 then returns false and leaves the pixels alone.
    while (state.hasNext && state.ToSeconds(state.next->best_effort_timestamp) <= seconds) {
        std::swap(state.shown, state.next);
        state.DecodeNext();
        advanced = true;
    }
    return advanced && state.ConvertShown();
}

std::span<const std::uint8_t> VideoDecoder::Pixels() const {
    // Width * height * 4 bytes without gaps between the rows, all 0 before the first conversion.
    // AdvanceTo overwrites them in place.
    return std::span(state_->pixels).first(state_->pixels.size() - kScalerOverrun);
}

}  // namespace engine::video
