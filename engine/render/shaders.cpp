/*
 * GLSL sources for surfaces, the shadow map, the sky and the full-screen copy and edge passes. The
 * two surface stages share their varyings under the same defines, so a change to one must be
 * matched in the other. The vertex stage prepares what can be interpolated: ambient light by the
 * normal's height, the fog amount in vToEye.w, and the shadow position lifted along the normal.
 * The pattern kind arrives as a fraction of 255 and is scaled back to a whole number. Surface
 * colours leave premultiplied by alpha, as the scene pass blends them.
 */
#include "engine/render/shaders.hpp"

namespace engine::render::shaders {

// Light is summed in linear space, with a gamma of 2: the root of the sum then scales the colour as it was written.
const char* const kSurfaceVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndGloss;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 patternColorAndKind;
layout(location = 4) in vec4 emissionAndGlow;
layout(location = 5) in vec2 coordinates;

uniform mat4 viewProjection, toShadow;
uniform vec3 eye, ambientSky, ambientEquator, ambientGround;
uniform vec2 fogLine;
uniform float shadowLift;

out vec4 vColor, vNormal, vToEye, vAmbient;
out vec3 vEmission;
#ifdef SHADOW_TAPS
out vec3 vShadow;
#endif
#if defined(PATTERN) || defined(RIPPLES) || defined(TEXTURE)
out vec2 vUv;
flat out vec4 vPattern;
#endif

void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    vec3 normal = normalAndGloss.xyz;
    vColor = color;
    vNormal = normalAndGloss;
    vToEye = vec4(eye - position, gl_Position.w * fogLine.x + fogLine.y);
    vAmbient = vec4(mix(ambientEquator, normal.y > 0.0 ? ambientSky : ambientGround, abs(normal.y)), emissionAndGlow.a);
    vEmission = emissionAndGlow.rgb;
#ifdef SHADOW_TAPS
    vShadow = (toShadow * vec4(position + normal * shadowLift, 1.0)).xyz;
#endif
#if defined(PATTERN) || defined(RIPPLES) || defined(TEXTURE)
    vUv = coordinates;
    vPattern = vec4(patternColorAndKind.rgb, patternColorAndKind.a * 255.0);
#endif
})";

// The texture is premultiplied, so its colour is divided by alpha; the discard before it keeps out
// an alpha of 0 and stops nearly clear pixels from writing depth. Since vToEye is eye minus
// position, adding it to lamp minus eye gives the vector to the lamp. Scaled by 1 / range, half
// the range gives away = 0.25, reach = 0.75 and a strength of about 0.56. Shadows fade out over
// the outer fourteenth of the map, so its border does not show. A glow of 1 replaces the lit
// colour with the plain albedo.
const char* const kSurfaceFragment = R"(
uniform vec3 toSun, sunColor, rimColor, fogColor;
in vec4 vColor, vNormal, vToEye, vAmbient;
in vec3 vEmission;
out vec4 pixel;

#if defined(PATTERN) || defined(RIPPLES) || defined(TEXTURE)
in vec2 vUv;
flat in vec4 vPattern;
#endif
#ifdef TEXTURE
uniform sampler2D image;
#endif
#ifdef POINT_LIGHTS
uniform vec3 eye;
uniform vec4 lampPlaces[4], lampColors[4];
#endif

#ifdef PATTERN
float Pattern() {
    vec2 blur = fwidth(vUv) + 1e-4;
    vec2 bands = clamp((abs(fract(vUv * 0.5 + 0.25) - 0.5) * 2.0 - 0.5) / blur, -0.5, 0.5);
    bands *= clamp(2.0 - blur * 2.0, 0.0, 1.0);
    vec2 cell = fract(vec2(vUv.x + 0.5 * floor(vUv.y + 0.5), vUv.y) + 0.5) - 0.5;
    float dots = clamp((0.26 - length(cell)) / max(blur.x, blur.y) + 0.5, 0.0, 1.0);
    float kind = vPattern.a;
    return kind < 0.5 ? 0.0 : kind < 1.5 ? 0.5 + bands.x : kind < 2.5 ? 0.5 - 2.0 * bands.x * bands.y : dots;
}
#endif

#ifdef RIPPLES
uniform float seconds;
vec2 Wave(vec2 turns) {
    vec2 ramp = fract(turns) * 2.0 - 1.0;
    return 4.0 * ramp * (1.0 - abs(ramp));
}
float Ripples() {
    vec2 p = vUv + 0.17 * Wave(vUv.yx * vec2(0.53, 0.41) + seconds * vec2(0.11, -0.13));
    vec2 a = Wave(vec2(p.y * 0.9 + p.x * 0.2, p.x * 0.43 - p.y * 0.31) + seconds * vec2(0.09, 0.05));
    vec2 b = Wave(vec2(p.x * 0.17 + p.y * 0.23, p.y * 0.61 - p.x * 0.29) - seconds * vec2(0.04, 0.07));
    float height = a.x + 0.7 * a.y + 0.6 * b.x + 0.5 * b.y, blur = fwidth(height) + 0.02;
    float swell = clamp((height - 0.2) / blur, 0.0, 1.0), crest = clamp((height - 1.85) / blur, 0.0, 1.0);
    return mix(0.14, swell * 0.2 + crest * 0.7 + 0.05 * height + 0.06, clamp(1.3 - blur, 0.0, 1.0));
}
#endif

#ifdef SHADOW_TAPS
uniform highp sampler2DShadow shadowMap;
uniform float shadowBlur, shadowStrength;
in vec3 vShadow;
float Sunlight() {
    float lit = 0.0;
    for (int i = 0; i < SHADOW_TAPS; ++i) {
#if SHADOW_TAPS > 4
        float angle = float(i) * 2.39996, reach = sqrt((float(i) + 0.5) / float(SHADOW_TAPS));
#else
        float angle = 0.46 + float(i) * 6.28318 / float(SHADOW_TAPS), reach = 0.6;
#endif
        lit += texture(shadowMap, vec3(vShadow.xy + vec2(cos(angle), sin(angle)) * reach * shadowBlur, vShadow.z));
    }
    vec3 fromCentre = abs(vShadow - 0.5);
    float inside = clamp((0.5 - max(max(fromCentre.x, fromCentre.y), fromCentre.z)) * 14.0, 0.0, 1.0);
    return 1.0 - (1.0 - lit / float(SHADOW_TAPS)) * inside * shadowStrength;
}
#else
float Sunlight() { return 1.0; }
#endif

void main() {
    vec3 albedo = vColor.rgb;
    float alpha = vColor.a;
#ifdef PATTERN
    albedo = mix(albedo, vPattern.rgb, Pattern());
#endif
#ifdef RIPPLES
    albedo = mix(albedo, vPattern.rgb, Ripples());
#endif
#ifdef TEXTURE
    vec4 texel = texture(image, vUv);
    if (texel.a < 0.02) discard;
    albedo *= texel.rgb / texel.a;
    alpha *= texel.a;
#endif
    vec3 normal = normalize(vNormal.xyz), toEye = normalize(vToEye.xyz);
    float facing = clamp(dot(normal, toEye), 0.0, 1.0), gloss = vNormal.w;
    float sun = clamp(dot(normal, toSun) * 1.05 + 0.12, 0.0, 1.0) * Sunlight();
    vec3 light = vAmbient.rgb * (0.86 + 0.26 * facing) + sunColor * sun;
#ifdef POINT_LIGHTS
    for (int i = 0; i < POINT_LIGHTS; ++i) {
        vec3 toLamp = (lampPlaces[i].xyz - eye + vToEye.xyz) * lampPlaces[i].w;
        float away = dot(toLamp, toLamp) + 1e-4, reach = max(1.0 - away, 0.0);
        light += lampColors[i].rgb * reach * reach * max(dot(normal, toLamp) * inversesqrt(away) * 0.7 + 0.3, 0.0);
    }
#endif
    // Shade deepens a colour instead of greying it.
    vec3 hue = albedo / (max(max(albedo.r, albedo.g), albedo.b) + 0.01);
    vec3 color = albedo * sqrt(light) * mix(vec3(1.0), hue, 0.34 * (1.0 - sun));

    float edge = 1.0 - facing;
    color += rimColor * (albedo * 0.6 + 0.4) * (edge * edge * edge * gloss * (1.0 - normal.y * normal.y));
    float shine = clamp(dot(normal, normalize(toSun + toEye)) * 14.0 - 13.0, 0.0, 1.0), spot = shine * shine;
    spot *= spot;
    float curved = 1.0 - 0.9 * smoothstep(0.96, 1.0, normal.y);  // or a floor would be one broad glare
    color += (1.1 - color) * ((0.16 * shine + 0.75 * spot * spot) * gloss * sun * curved);

    color = mix(color, albedo, vAmbient.a) + vEmission;
    float fog = clamp(vToEye.w, 0.0, 1.0);
    pixel = vec4(mix(min(color, 1.0), fogColor, fog * (1.0 - 0.5 * vAmbient.a * (1.0 - fog))) * alpha, alpha);
})";

// Reads position from location 0, as the surface shader does, so the same vertex data serves both
// passes. No texture is sampled here: a cut-out picture in the shadow pass casts the shadow of its
// whole triangles.
const char* const kShadowVertex = R"(
layout(location = 0) in vec3 position;
uniform mat4 viewProjection;
void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
})";

// Empty because the pass needs depth alone, which the GPU writes without help from the fragment
// stage.
const char* const kShadowFragment = "void main() {}";

// The ray passes through the pixel, with right and up already scaled by the caller. The gradient
// leaves the horizon quickly and is complete at ray.y = 2/3; at 1/3, low is 0.5 and the mix is
// 0.75. The sun's glow starts where the cosine to it exceeds 0.75 and fades out at the horizon.
// Stars sit in a grid of 42 cells per unit of the ray. Their centres stay between 0.2 and 0.8 of a
// cell and their radius below 0.14, so no star is cut off at the border of its cell.
const char* const kSkyFragment = R"(
uniform vec3 ahead, right, up, top, horizon, bottom, toSun, sunGlow;
in vec2 uv;
out vec4 pixel;
void main() {
    vec3 ray = normalize(ahead + right * (uv.x * 2.0 - 1.0) + up * (uv.y * 2.0 - 1.0));
    float low = 1.0 - min(abs(ray.y) * 1.5, 1.0), high = 1.0 - low * low;
    vec3 color = mix(horizon, ray.y > 0.0 ? top : bottom, high);
    float near = clamp(dot(ray, toSun) * 4.0 - 3.0, 0.0, 1.0);
    near *= near;
    color += sunGlow * near * near * clamp(ray.y * 12.0, 0.0, 1.0);
#ifdef STARS
    vec3 cell = floor(ray * 42.0), luck = fract(cell * vec3(0.1031, 0.1030, 0.0973));
    luck += dot(luck, luck.yxz + 33.33);
    luck = fract((luck.xxy + luck.yxx) * luck.zyx);
    float away = length(ray * 42.0 - cell - 0.2 - 0.6 * luck);
    color += vec3(1.0, 0.95, 0.8) * clamp((0.11 * luck.x + 0.03 - away) * 16.0, 0.0, 1.0) * clamp(ray.y * 6.0, 0.0, 1.0);
#endif
    // A little noise hides the bands of so slow a gradient.
    pixel = vec4(color + (fract(dot(gl_FragCoord.xy, vec2(0.7549, 0.5698))) - 0.5) / 255.0, 1.0);
})";

// Opacity scales all four channels, which is right for premultiplied colour: at 0.5, a pixel of
// (0.8, 0.8, 0.8, 0.8) becomes 0.4 throughout. Scaling alpha alone would leave the colour too
// bright.
const char* const kCopyFragment = R"(
uniform sampler2D image;
uniform float opacity;
in vec2 uv;
out vec4 pixel;
void main() {
    pixel = texture(image, uv) * opacity;
})";

// Blurs along whichever edge runs through the pixel.
const char* const kSmoothEdgesFragment = R"(
uniform sampler2D image;
uniform vec2 texel;
in vec2 uv;
out vec4 pixel;
void main() {
    const vec3 weights = vec3(0.2, 0.65, 0.15);
    float a = dot(texture(image, uv + texel * vec2(-0.5, -0.5)).rgb, weights);
    float b = dot(texture(image, uv + texel * vec2(0.5, -0.5)).rgb, weights);
    float c = dot(texture(image, uv + texel * vec2(-0.5, 0.5)).rgb, weights);
    float d = dot(texture(image, uv + texel * vec2(0.5, 0.5)).rgb, weights);
    vec2 along = vec2(c + d - a - b, a + c - b - d);
    vec2 size = abs(along);
    along = along / (max(size.x, size.y) + 0.03) * texel * 0.75;
    pixel = 0.5 * (texture(image, uv + along) + texture(image, uv - along));
})";

}  // namespace engine::render::shaders
