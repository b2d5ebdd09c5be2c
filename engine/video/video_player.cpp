/*
 * Plays a film by giving the Image on the same object a texture that refreshes itself whenever its
 * handle is asked for. Play opens the decoder and restarts the position, and OnUpdate only moves
 * that position on by real time. The picture for the position is decoded and uploaded in Handle,
 * so updates that are never drawn skip their pictures.
 */
#include "engine/video/video_player.hpp"

#include "engine/content/declare.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/render/gl.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/image.hpp"
#include "engine/video/video_decoder.hpp"

namespace engine {
namespace {

std::unique_ptr<Asset> NoteClip(const std::filesystem::path& file) {
    auto clip = std::make_unique<VideoClip>();
    clip->file = file;
    return clip;
}

const content::FileType kMp4{".mp4", NoteClip};

}  // namespace

// Decodes only when it is drawn, so a film costs nothing while nobody looks.
class VideoPlayer::Picture : public Texture {
public:
    explicit Picture(std::unique_ptr<video::VideoDecoder> film) : film_(std::move(film)) {}
    ~Picture() override {
        if (handle_) glDeleteTextures(1, &handle_);
    }

    double position = 0;

    bool IsOver() const { return position >= film_->Seconds(); }
    Vec2 Size() const override { return {film_->Width(), film_->Height()}; }

    unsigned Handle() override {
        // False means the uploaded picture still shows at this time and can be reused. The handle_
        // test forces an upload on the first call, when there is no texture yet.
        if (!film_->AdvanceTo(position) && handle_) return handle_;
        glDeleteTextures(1, &handle_);
        const gl::SavedState saved;
        return handle_ = gl::CreateTexture(film_->Width(), film_->Height(), film_->Pixels().data());
    }

private:
    std::unique_ptr<video::VideoDecoder> film_;
    GLuint handle_ = 0;
};

void VideoPlayer::Play() {
    const std::string source = file.empty() && clip ? clip->file : file;
    std::string error;
    auto film = video::VideoDecoder::Open(source, error);
    if (!film) Log::Error("{} cannot play \"{}\": {}", Describe(), source, error);

    picture_ = film ? std::make_shared<Picture>(std::move(film)) : nullptr;
    // Set even when the film failed to open, so that OnUpdate still runs and reports the end.
    playing_ = true;
    if (const Ref<Image> screen = Get<Image>()) screen->sprite = Ref<Texture>(picture_.get());
}

void VideoPlayer::OnEnable() {
    if (playOnEnable) Play();
}

void VideoPlayer::OnUpdate() {
    if (!playing_) return;
    if (picture_) {
        picture_->position += Time::RealDelta();
        if (!picture_->IsOver()) return;
    }
    // Without a picture even a looping player stops here, so a failed film reports its end once
    // and not on every update. The actions run last, so a Play or Stop among them is not
    // overwritten.
    playing_ = loop && picture_;
    if (playing_) picture_->position = 0;
    ended();
}

ASSET(VideoClip, Asset);
COMPONENT(VideoPlayer, Component, FIELDS(clip, file, playOnEnable, loop, ended), ACTIONS(Play, Stop));

}  // namespace engine
