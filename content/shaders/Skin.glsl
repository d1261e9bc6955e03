// The dull, scratched coat of a carving that is not yet polished. It lies on the same mesh as the piece, and shows
// wherever `coat` has not been rubbed away.
#pragma transparent
#pragma depth_offset
uniform sampler2D coat;
uniform sampler2D shade; // black in the engraving
uniform vec3 tint = vec3(0.55, 0.72, 0.58);
uniform float grain = 60.0;

vec4 Shade() {
    vec3 point = localPosition * grain;
    vec4 blotches = Noise(point);
    vec4 scratches = Noise(point.zxy * vec3(9.0, 14.0, 7.0));

    vec3 dust = mix(tint, vec3(0.82, 0.82, 0.78), 0.2 + 0.8 * blotches.w) * (0.86 + 0.2 * scratches.x);
    dust *= 0.55 + 0.55 * texture(shade, uv).r;
    vec3 normal = normalize(Normal() + (scratches.xyz - 0.5) * 0.18);
    float left = smoothstep(0.25, 0.75, texture(coat, uv).a + (scratches.w - 0.5) * 0.45);
    return vec4(dust * Daylight(normal), 1.0) * left;
}
