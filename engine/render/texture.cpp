/*
 * Serves SVG and PNG files as textures, decoding them with SDL_image when their size or pixels are
 * first needed. Rasterise makes premultiplied pixels of a given size, and Handle uploads them to
 * GL and keeps the texture. Own takes charge of the SDL surfaces made on the way and turns a
 * failed load into a Fault.
 */
#include "engine/render/texture.hpp"

#include <SDL2/SDL_image.h>

#include "engine/content/declare.hpp"
#include "engine/render/gl.hpp"
#include "engine/render/graphics.hpp"

namespace engine {
namespace {

constexpr float kSvgPixels = 512;  // along the longer side, where an SVG serves as a material's texture

using SurfaceHandle = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

class FileTexture final : public Texture {
public:
    explicit FileTexture(std::filesystem::path file) : file_(std::move(file)) {}

    bool IsFile() const override { return true; }

    // Decodes the picture just to measure it, then keeps the answer for later calls.
    Vec2 Size() const override {
        if (size_.x == 0) {
            const SurfaceHandle picture = Own(IMG_Load(file_.c_str()));
            size_ = Vec2(picture->w, picture->h);
        }
        return size_;
    }

    Bitmap Rasterise(int width, int height) const override {
        // An SVG is drawn at the size asked for and stays crisp; a PNG comes at its own size and
        // is stretched below.
        const SurfaceHandle loaded = Own(IsSvg() ? LoadSvg(width, height) : IMG_Load(file_.c_str()));
        const SurfaceHandle source = Own(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
        auto* bytes = static_cast<std::uint8_t*>(source->pixels);
        // Adding 127 rounds to the nearest value: 200 at alpha 128 becomes 25727 / 255 = 100. This
        // comes before the stretch, so that the hidden colour of transparent pixels does not bleed
        // into their neighbours.
        for (int i = 0; i < source->pitch * source->h; i += 4)
            for (int channel = 0; channel < 3; ++channel)
                bytes[i + channel] = std::uint8_t((bytes[i + channel] * bytes[i + 3] + 127) / 255);

        Bitmap bitmap{width, height, std::vector<std::uint8_t>(size_t(width * height * 4))};
        // This surface borrows the bitmap's memory, so the stretch writes straight into the
        // result.
        const SurfaceHandle target = Own(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.rgba.data(), width, height, 32,
                                                                            width * 4, SDL_PIXELFORMAT_RGBA32));
        SDL_SoftStretchLinear(source.get(), nullptr, target.get(), nullptr);
        return bitmap;
    }

    // The texture is made on the first call, and again only when the halvings setting has changed.
    unsigned Handle() override {
        const int halvings = Graphics::settings.textureHalvings;
        if (handle_ && halvings == halvings_) return handle_;
        halvings_ = halvings;
        // An SVG of 100 by 50 becomes 512 by 256; two halvings then make it 128 by 64. Neither
        // side drops below one pixel.
        const Vec2 full = IsSvg() ? Size() * (kSvgPixels / std::max(Size().x, Size().y)) : Size();
        const Bitmap bitmap = Rasterise(std::max(1, int(full.x) >> halvings), std::max(1, int(full.y) >> halvings));
        glDeleteTextures(1, &handle_);
        const gl::SavedState saved;
        handle_ = gl::CreateTexture(bitmap.width, bitmap.height, bitmap.rgba.data(), GL_REPEAT);
        gl::GenerateMipmaps(handle_);
        return handle_;
    }

private:
    bool IsSvg() const { return file_.extension() == ".svg"; }

    SDL_Surface* LoadSvg(int width, int height) const {
        SDL_RWops* stream = SDL_RWFromFile(file_.c_str(), "rb");
        if (!stream) return nullptr;
        SDL_Surface* picture = IMG_LoadSizedSVG_RW(stream, width, height);
        // The SVG loader leaves the stream open, so it is closed here whether or not the picture
        // loaded.
        SDL_RWclose(stream);
        return picture;
    }

    SurfaceHandle Own(SDL_Surface* surface) const {
        if (!surface) throw Fault(file_.string() + ": " + SDL_GetError());
        return {surface, SDL_FreeSurface};
    }

    std::filesystem::path file_;
    mutable Vec2 size_;
    GLuint handle_ = 0;
    int halvings_ = 0;
};

// Only the path is stored here, so a missing or broken picture shows up at its first use.
std::unique_ptr<Asset> OpenPicture(const std::filesystem::path& file) { return std::make_unique<FileTexture>(file); }

const content::FileType kSvg{".svg", OpenPicture};
const content::FileType kPng{".png", OpenPicture};

}  // namespace

ASSET(Texture, Asset);

}  // namespace engine
