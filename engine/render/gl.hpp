#pragma once

#include <GLES3/gl3.h>

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/math.hpp"

// A thin layer over OpenGL ES 3.0 for everything in the engine that draws. Make these objects only while drawing:
// a function-local static in a draw hook is the usual way.
namespace engine::gl {

struct NoCopy {
    NoCopy() = default;
    NoCopy(const NoCopy&) = delete;
    NoCopy& operator=(const NoCopy&) = delete;
};

// The sources are given without the version and precision lines. Throws if they do not compile.
class Program : NoCopy {
public:
    Program(std::string_view vertex, std::string_view fragment, std::string_view defines = {});
    ~Program();

    void Use() const;

    // Of the program in use.
    void Set(const char* name, int value) const;
    void Set(const char* name, float value) const;
    void Set(const char* name, Vec2 value) const;
    void Set(const char* name, Vec3 value) const;
    void Set(const char* name, Vec4 value) const;
    void Set(const char* name, std::span<const Vec4> values) const;
    void Set(const char* name, const Mat4& value) const;

private:
    GLuint id_;
};

// Attribute i of the list is `layout(location = i)`. Integer types arrive normalised.
struct Attribute {
    int components;
    GLenum type;
    size_t offset;
};

// Vertices and 32-bit indices. Its draws are counted in the frame's statistics.
class Geometry : NoCopy {
public:
    Geometry(size_t stride, std::initializer_list<Attribute> attributes);
    ~Geometry();

    // With no data, only makes room.
    void SetVertices(const void* data, size_t count);
    void UpdateVertices(size_t first, const void* data, size_t count);
    void SetIndices(std::span<const uint32_t> indices);

    void DrawIndexed(size_t firstIndex, size_t indexCount) const;
    void Draw(size_t firstVertex, size_t vertexCount) const;

private:
    size_t stride_;
    GLuint array_ = 0, vertices_ = 0, indices_ = 0;
};

// One triangle over the whole viewport, at the far plane. This vertex shader gives it `in vec2 uv`.
extern const char* const kFullScreenVertexShader;
void DrawFullScreen();

// A smoothly filtered RGBA texture; the first row of `pixels` is at v = 0.
GLuint CreateTexture(int width, int height, const void* pixels, GLenum wrap = GL_CLAMP_TO_EDGE);
void BindTexture(GLuint texture, int unit = 0);
void GenerateMipmaps(GLuint texture);

enum class Blend { Off, Premultiplied };
enum class Depth { Off, Test, TestAndWrite };
enum class Cull { Off, Back };
void SetState(Blend blend, Depth depth, Cull cull = Cull::Off);

// Something to draw into.
class Target : NoCopy {
public:
    enum class Kind { Color, Multisampled, Shadow };

    explicit Target(Kind kind = Kind::Color) : kind_(kind) {}
    ~Target();

    // Makes it this size if it is not, binds it, and sets the viewport to all of it.
    void Bind(int width, int height);

    // Scales its picture onto the whole of another framebuffer.
    void CopyTo(GLuint framebuffer, int width, int height, bool upsideDown = false) const;

    GLuint Framebuffer() const { return framebuffer_; }
    GLuint Texture() const { return texture_; }  // the depth of a shadow target; none when multisampled

private:
    void Allocate();
    void Release();

    Kind kind_;
    int width_ = 0, height_ = 0;
    GLuint framebuffer_ = 0, texture_ = 0, colorBuffer_ = 0, depthBuffer_ = 0;
};

// Puts the bindings and switches back as it found them, so that a picture can be drawn in the middle of another.
class SavedState : NoCopy {
public:
    SavedState();
    ~SavedState();

    // The scissor test is off meanwhile, unless this is called.
    void RestoreScissor() const;

private:
    GLint framebuffer_, program_, array_, buffer_, unit_, textures_[2], viewport_[4], blend_[4];
    GLboolean switches_[4], depthWrite_;
};

struct Counts {
    int triangles = 0;
    int drawCalls = 0;
};
Counts TakeCounts();
const Counts& CountsSoFar();  // since the last TakeCounts

bool IsSoftwareRenderer();

}  // namespace engine::gl
