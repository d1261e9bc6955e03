// A carving style on a cut face: an ivory pattern with inked lines, which shows on jade of any colour.
uniform sampler2D relief; // dark along the lines
uniform vec3 tint = vec3(1);

vec4 Shade() {
    float height = smoothstep(0.5, 1.0, texture(relief, uv).r);
    vec3 ivory = vec3(1.0, 0.96, 0.84) * (0.86 + 0.16 * dot(Normal(), kToLight));
    return vec4(mix(vec3(0.36, 0.17, 0.06), ivory, height) * mix(tint, vec3(1.0), 0.22), 1.0);
}
