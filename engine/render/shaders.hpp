#pragma once

namespace engine::render::shaders {

// Compiled with any of PATTERN, RIPPLES, TEXTURE, POINT_LIGHTS (the number of lamps, at most 4) and SHADOW_TAPS (a
// number) defined.
extern const char* const kSurfaceVertex;
extern const char* const kSurfaceFragment;

extern const char* const kShadowVertex;
extern const char* const kShadowFragment;

// These go with the full-screen vertex shader. The sky may have STARS defined.
extern const char* const kSkyFragment;
extern const char* const kCopyFragment;
extern const char* const kSmoothEdgesFragment;

}  // namespace engine::render::shaders
