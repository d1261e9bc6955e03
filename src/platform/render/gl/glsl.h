/*
 * Pieces of GLSL text that the program code joins into whole stages. The version piece comes
 * before each stage; the sprite pieces are otherwise complete, and one vertex stage serves both
 * sprite fragments. A surface stage is a head, then the shader's own text or kNoBend, then a main.
 * The head declares what that text uses and the main calls what it defines, so the order matters.
 */
#pragma once

/// The GLSL that the renderer brings itself: the sprite program, and what surface shaders are wrapped in.
namespace Quorvane::Glsl {

// GLSL ES wants the version at the very start, so this text opens right after its quote. Fragment
// stages have no default precision for floats, nor has either stage for sampler3D.
constexpr const char* kVersion = R"(#version 300 es
precision highp float;
precision highp sampler2D;
precision highp sampler3D;
)";

// Positions arrive in clip space already. As showsSecond is flat, a triangle takes it from one
// vertex, with no values in between.
constexpr const char* kSpriteVertex = R"(
layout(location = 0) in vec4 clipPosition;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in float vertexShowsSecond;
out vec2 uv;
out vec4 color;
flat out float showsSecond;

void main() {
    gl_Position = clipPosition;
    uv = vertexUv;
    color = vertexColor;
    showsSecond = vertexShowsSecond;
}
)";

// The bias prefers the larger of two mip levels, which keeps art sharp between half and full size.
constexpr const char* kSpriteFragment = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 fragment;

void main() {
    fragment = texture(picture, uv, -0.3) * color;
}
)";

// Reads both pictures for each fragment; showsSecond of 0 keeps the first and 1 the second, so one
// draw can mix sprites of both.
constexpr const char* kSharedSpriteFragment = R"(
uniform sampler2D picture;
uniform sampler2D secondPicture;
in vec2 uv;
in vec4 color;
flat in float showsSecond;
out vec4 fragment;

void main() {
    fragment = mix(texture(picture, uv, -0.3), texture(secondPicture, uv, -0.3), showsSecond) * color;
}
)";

// A shader that bends is put whole into both stages, and VERTEX lets it leave out what only
// fragments can do, such as dFdx.
constexpr const char* kSurfaceVertexHead = R"(
#define VERTEX
uniform float time;
uniform mat4 localToView;
uniform mat3 normalToView;
uniform mat4 viewToClip;
)";

// The vertex main calls Bend in any case, so a shader without one needs this.
constexpr const char* kNoBend = "vec3 Bend(vec3 position) { return position; }";

// localPosition stays unbent, so patterns computed from it stick to a surface that moves. The
// normal does not follow the bend either.
constexpr const char* kSurfaceVertexMain = R"(
layout(location = 0) in vec3 vertexPosition;
layout(location = 1) in vec3 vertexNormal;
layout(location = 2) in vec2 vertexUv;
out vec3 localPosition;
out vec3 viewPosition;
out vec3 viewNormal;
out vec2 uv;
invariant gl_Position;

void main() {
    localPosition = vertexPosition;
    viewPosition = (localToView * vec4(Bend(vertexPosition), 1.0)).xyz;
    viewNormal = normalize(normalToView * vertexNormal);
    uv = vertexUv;
    gl_Position = viewToClip * vec4(viewPosition, 1.0);
}
)";

// ToEye gives (0, 0, -1) at perspective 0, and at 1 the direction to an eye at the origin.
// Highlight reaches zero where away is 4 / sharpness: 0.5 for 8, 0.02 for 200. Lamp needs a
// lampDirection of length 1: with a lampBeam of (0.5, 0.1) the radius 5 units along is 1, and a
// point 0.5 off the axis gets 0.75 squared, about 0.56.
constexpr const char* kSurfaceFragmentHead = R"(
uniform float time;
uniform float perspective;
uniform sampler3D noiseVolume;
uniform vec3 lampPosition;
uniform vec3 lampDirection;
uniform vec3 lampColor;
uniform vec2 lampBeam;
in vec3 localPosition;
in vec3 viewPosition;
in vec3 viewNormal;
in vec2 uv;

// Light falls from the viewer's upper left in every scene, as it does in the drawn art.
const vec3 kToLight = vec3(-0.45, 0.62, -0.643);

vec3 Normal() {
    return normalize(viewNormal);
}

vec3 ToEye() {
    return -normalize(mix(vec3(0.0, 0.0, 1.0), viewPosition, perspective));
}

// Four unrelated values about 0.5, which change about once in each unit.
// The volume is read askew, so that a flat face never shows it repeating.
vec4 Noise(vec3 point) {
    const mat3 askew = mat3(0.83, 0.41, -0.38, -0.29, 0.89, 0.35, 0.48, -0.18, 0.86);
    return texture(noiseVolume, askew * point * 0.1);
}

// Warm sun, a cool sky and a little light off the ground.
vec3 Daylight(vec3 normal) {
    float sun = max(dot(normal, kToLight), 0.0);
    vec3 ambient = mix(vec3(0.34, 0.30, 0.27), vec3(0.50, 0.53, 0.58), normal.y * 0.5 + 0.5);
    return ambient + sun * vec3(0.72, 0.67, 0.58);
}

// The sun's reflection: 8 is a sheen and 200 a glint.
float Highlight(vec3 normal, vec3 toEye, float sharpness) {
    float away = 1.0 - max(dot(normal, normalize(kToLight + toEye)), 0.0);
    float falloff = max(1.0 - away * sharpness * 0.25, 0.0);
    falloff *= falloff;
    return falloff * falloff;
}

// 0 where the surface faces the eye and 1 at its outline.
float Rim(vec3 normal, vec3 toEye) {
    return 1.0 - abs(dot(normal, toEye));
}

// The light of the scene's lamp on this point.
vec3 Lamp() {
    vec3 offset = viewPosition - lampPosition;
    float along = dot(offset, lampDirection);
    float radius = lampBeam.x + lampBeam.y * along;
    float inside = max(1.0 - (dot(offset, offset) - along * along) / (radius * radius + 1e-9), 0.0);
    return lampColor * (inside * inside * step(0.0, along));
}

// Tilts a normal by the slope of a height along u and v.
vec3 Tilt(vec3 normal, vec2 slope) {
    vec3 acrossX = cross(dFdy(viewPosition), normal);
    vec3 acrossY = cross(normal, dFdx(viewPosition));
    vec3 alongU = acrossX * dFdx(uv.x) + acrossY * dFdy(uv.x);
    vec3 alongV = acrossX * dFdx(uv.y) + acrossY * dFdy(uv.y);
    float scale = inversesqrt(max(dot(alongU, alongU), dot(alongV, alongV)) + 1e-30);
    return normalize(normal + (alongU * slope.x + alongV * slope.y) * scale);
}

// Tilts a normal by a picture whose red is a height.
vec3 Relief(vec3 normal, sampler2D heights, float strength) {
    vec2 texel = 1.0 / vec2(textureSize(heights, 0));
    float here = textureLod(heights, uv, 0.0).r;
    float right = textureLod(heights, uv + vec2(texel.x, 0.0), 0.0).r;
    float above = textureLod(heights, uv + vec2(0.0, texel.y), 0.0).r;
    return Tilt(normal, (vec2(right, above) - here) * (strength * 0.04 / texel.y));
}
)";

/// The shader of a material that names none.
constexpr const char* kPlainSurface = R"(
uniform sampler2D _MainTex;
uniform vec3 tint = vec3(1);

vec4 Shade() {
    return texture(_MainTex, uv) * vec4(tint, 1.0);
}
)";

} // namespace Quorvane::Glsl
