/*
 * Wraps the GL calls that compile shaders, keep vertices, make textures and draw into off-screen
 * targets. Both draws of Geometry pass through one counter, which is shared by the whole program
 * until it is taken and zeroed. The functions here leave GL's global bindings changed, so a caller
 * binds its own program, target and state again after others have drawn. SavedState is for drawing
 * in the middle of that: it records the bindings when made and puts them back when it goes out of
 * scope.
 */
#include "engine/render/gl.hpp"

#include <stdexcept>
#include <utility>

namespace engine::gl {
namespace {

// The order matters: SavedState stores its switches under the same indices, and RestoreScissor
// reads number 3, the scissor test.
constexpr GLenum kSwitches[] = {GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST};
constexpr GLenum kBlendFactors[] = {GL_BLEND_SRC_RGB, GL_BLEND_DST_RGB, GL_BLEND_SRC_ALPHA, GL_BLEND_DST_ALPHA};

Counts counts;

void Count(size_t corners) {
    counts.triangles += int(corners / 3);
    ++counts.drawCalls;
}

void Switch(GLenum what, bool on) { on ? glEnable(what) : glDisable(what); }

void Attach(GLuint program, GLenum kind, std::string_view defines, std::string_view body) {
    // GLSL wants the version on the very first line, so the defines can only come after it.
    const std::string source =
        "#version 300 es\nprecision highp float;\n" + std::string(defines) + "\n" + std::string(body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char log[2048] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glAttachShader(program, shader);
    // GL only marks an attached shader for deletion: it lives on until the program goes, and
    // nothing has to keep its name.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(std::string("a shader does not compile: ") + log);
}

GLuint AttachBuffer(GLenum attachment, GLenum format, int samples, int width, int height) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

// Leaves the new texture bound to unit 0, which the callers rely on to give it storage.
GLuint NewTexture(GLenum wrap) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    BindTexture(texture);
    // GL's default filter for shrinking reads mipmaps, and a texture without them would count as
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GLint(wrap));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GLint(wrap));
    return texture;
}

}  // namespace

Program::Program(std::string_view vertex, std::string_view fragment, std::string_view defines)
    : id_(glCreateProgram()) {
    Attach(id_, GL_VERTEX_SHADER, defines, vertex);
    Attach(id_, GL_FRAGMENT_SHADER, defines, fragment);
    glLinkProgram(id_);
    GLint linked = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    char log[2048] = "";
    glGetProgramInfoLog(id_, sizeof log, nullptr, log);
    if (!linked) throw std::runtime_error(std::string("a shader does not link: ") + log);
}

Program::~Program() { glDeleteProgram(id_); }
void Program::Use() const { glUseProgram(id_); }
// A name that the linked program does not use has location -1, which GL ignores, so setting a
// uniform that a define has compiled out has no effect.
void Program::Set(const char* name, int value) const { glUniform1i(glGetUniformLocation(id_, name), value); }
void Program::Set(const char* name, float value) const { glUniform1f(glGetUniformLocation(id_, name), value); }
void Program::Set(const char* name, Vec2 value) const { glUniform2fv(glGetUniformLocation(id_, name), 1, &value.x); }
void Program::Set(const char* name, Vec3 value) const { glUniform3fv(glGetUniformLocation(id_, name), 1, &value.x); }
void Program::Set(const char* name, Vec4 value) const { Set(name, std::span<const Vec4>(&value, 1)); }

void Program::Set(const char* name, std::span<const Vec4> values) const {
    glUniform4fv(glGetUniformLocation(id_, name), GLsizei(values.size()), &values.data()->x);
}

void Program::Set(const char* name, const Mat4& value) const {
    glUniformMatrix4fv(glGetUniformLocation(id_, name), 1, GL_FALSE, &value[0].x);
}

// The vertex array remembers the layout, the buffer behind each attribute and the index buffer,
// provided it is bound while they are set. The draws therefore bind nothing else.
Geometry::Geometry(size_t stride, std::initializer_list<Attribute> attributes) : stride_(stride) {
    glGenVertexArrays(1, &array_);
    glGenBuffers(1, &vertices_);
    glGenBuffers(1, &indices_);
    glBindVertexArray(array_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    for (GLuint location = 0; const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.components, attribute.type, attribute.type != GL_FLOAT,
                              GLsizei(stride), reinterpret_cast<const void*>(attribute.offset));
    }
}

Geometry::~Geometry() {
    glDeleteVertexArrays(1, &array_);
    glDeleteBuffers(1, &vertices_);
    glDeleteBuffers(1, &indices_);
}

void Geometry::SetVertices(const void* data, size_t count) {
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(count * stride_), data, GL_DYNAMIC_DRAW);
}

void Geometry::UpdateVertices(size_t first, const void* data, size_t count) {
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferSubData(GL_ARRAY_BUFFER, GLintptr(first * stride_), GLsizeiptr(count * stride_), data);
}

void Geometry::SetIndices(std::span<const uint32_t> indices) {
    // The index buffer's binding belongs to the vertex array, so binding the array is what selects
    // this object's buffer. Without it the data would go to the buffer of whichever array was
    // bound last.
    glBindVertexArray(array_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), GL_STREAM_DRAW);
}

void Geometry::DrawIndexed(size_t firstIndex, size_t indexCount) const {
    glBindVertexArray(array_);
    // GL takes the start as an offset in bytes: index 6 becomes 24.
    glDrawElements(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
    Count(indexCount);
}

void Geometry::Draw(size_t firstVertex, size_t vertexCount) const {
    glBindVertexArray(array_);
    glDrawArrays(GL_TRIANGLES, GLint(firstVertex), GLsizei(vertexCount));
    Count(vertexCount);
}

// The corners come from gl_VertexID alone: 0, 1 and 2 give uv (0,0), (0,2) and (2,0), thus
// positions (-1,-1), (-1,3) and (3,-1). Inside the viewport uv runs from 0 to 1. The order is
// clockwise, which SetState makes the front, so culling keeps the triangle.
const char* const kFullScreenVertexShader = R"(
out vec2 uv;
void main() {
    uv = vec2(gl_VertexID / 2, gl_VertexID % 2) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 1.0, 1.0);
})";

void DrawFullScreen() {
    static const Geometry nothing(0, {});
    nothing.Draw(0, 3);
}

GLuint CreateTexture(int width, int height, const void* pixels, GLenum wrap) {
    const GLuint texture = NewTexture(wrap);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return texture;
}

void BindTexture(GLuint texture, int unit) {
    glActiveTexture(GL_TEXTURE0 + GLenum(unit));
    glBindTexture(GL_TEXTURE_2D, texture);
    // Back to unit 0, since the texture calls elsewhere here act on the active unit.
    glActiveTexture(GL_TEXTURE0);
}

void GenerateMipmaps(GLuint texture) {
    BindTexture(texture);
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

void SetState(Blend blend, Depth depth, Cull cull) {
    Switch(GL_BLEND, blend != Blend::Off);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Switch(GL_DEPTH_TEST, depth != Depth::Off);
    // Equal depth passes, which lets the full-screen triangle at depth 1 show where the depth
    // buffer was cleared to 1.
    glDepthFunc(GL_LEQUAL);
    // The mask also governs clearing: after a state other than TestAndWrite, glClear leaves the
    // depth as it was.
    glDepthMask(depth == Depth::TestAndWrite);
    Switch(GL_CULL_FACE, cull == Cull::Back);
    glFrontFace(GL_CW);
}

Target::~Target() { Release(); }

void Target::Bind(int width, int height) {
    // A new size makes new GL objects, so the picture is lost and a name got earlier from Texture
    // or Framebuffer is stale. At an unchanged size the old picture stays until it is cleared or
    // drawn over.
    if (width != width_ || height != height_) {
        Release();
        width_ = width;
        height_ = height;
        Allocate();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width, height);
}

void Target::CopyTo(GLuint framebuffer, int width, int height, bool upsideDown) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // Giving the destination's bottom and top in reverse makes the blit flip the picture.
    glBlitFramebuffer(0, 0, width_, height_, 0, upsideDown ? height : 0, width, upsideDown ? 0 : height,
                      GL_COLOR_BUFFER_BIT, width == width_ ? GL_NEAREST : GL_LINEAR);
}

void Target::Allocate() {
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    if (kind_ == Kind::Shadow) {
        texture_ = NewTexture(GL_CLAMP_TO_EDGE);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT32F, width_, height_);
        // Sampling then yields the result of a comparison with a reference depth, not the depth
        // itself. In ES 3.0 a depth texture can be filtered linearly only in this mode.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
        BindTexture(0);
        return;
    }
    const int samples = kind_ == Kind::Multisampled ? 4 : 0;
    // A multisampled picture lives in a renderbuffer, which no shader can sample; CopyTo resolves
    // it.
    if (samples) {
        colorBuffer_ = AttachBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, samples, width_, height_);
    } else {
        texture_ = CreateTexture(width_, height_, nullptr);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
        BindTexture(0);
    }
    depthBuffer_ = AttachBuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples, width_, height_);
}

void Target::Release() {
    if (!framebuffer_) return;
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
    glDeleteRenderbuffers(1, &colorBuffer_);
    glDeleteRenderbuffers(1, &depthBuffer_);
}

SavedState::SavedState() {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer_);
    glGetIntegerv(GL_CURRENT_PROGRAM, &program_);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &array_);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &buffer_);
    glGetIntegerv(GL_ACTIVE_TEXTURE, &unit_);
    glGetIntegerv(GL_VIEWPORT, viewport_);
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrite_);
    for (int unit : {1, 0}) {
        glActiveTexture(GL_TEXTURE0 + GLenum(unit));
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &textures_[unit]);
    }
    for (int i = 0; i < 4; ++i) {
        switches_[i] = glIsEnabled(kSwitches[i]);
        glGetIntegerv(kBlendFactors[i], &blend_[i]);
    }
    // Scissoring also clips glClear and glBlitFramebuffer, so a box set by the surrounding drawing
    // would cut into the nested picture.
    glDisable(GL_SCISSOR_TEST);
}

SavedState::~SavedState() {
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(framebuffer_));
    glUseProgram(GLuint(program_));
    glBindVertexArray(GLuint(array_));
    glBindBuffer(GL_ARRAY_BUFFER, GLuint(buffer_));
    glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
    glDepthMask(depthWrite_);
    for (int unit : {1, 0}) BindTexture(GLuint(textures_[unit]), unit);
    // Comes after the loop, because BindTexture ends on unit 0 each time.
    glActiveTexture(GLenum(unit_));
    for (int i = 0; i < 4; ++i) Switch(kSwitches[i], switches_[i]);
    glBlendFuncSeparate(GLenum(blend_[0]), GLenum(blend_[1]), GLenum(blend_[2]), GLenum(blend_[3]));
}

void SavedState::RestoreScissor() const { Switch(GL_SCISSOR_TEST, switches_[3]); }

// Zeroes the counts as it returns them. The reference from CountsSoFar stays live and follows
// later draws.
Counts TakeCounts() { return std::exchange(counts, {}); }
const Counts& CountsSoFar() { return counts; }

bool IsSoftwareRenderer() {
    // Asked once, at the first call, which therefore needs a current context.
    static const std::string name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

}  // namespace engine::gl
