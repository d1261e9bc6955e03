// Bright metal, which mirrors an imagined workshop. With `turned` it shows the rings and the sweep of light of a
// blade that lies in its model's XY plane.
uniform vec3 tint = vec3(0.80, 0.84, 0.89);
uniform float turned = 0.0;
uniform float grain = 500.0; // scratches in one unit

vec4 Shade() {
    vec3 normal = Normal();
    vec3 toEye = ToEye();
    vec3 mirrored = reflect(-toEye, normal);
    float radius = length(localPosition.xy);
    float scratch = Noise(vec3(mix(localPosition.y, radius, turned) * grain, 0.3, 0.7)).x - 0.5;

    float room = 0.55 + 0.30 * mirrored.y - 0.15 * mirrored.x + 0.16 * sin(mirrored.y * 7.0 - mirrored.x * 4.0);
    float spoke = dot(localPosition.xy, vec2(-0.6, 0.8)) / (radius + 1e-6);
    spoke *= spoke;
    room += turned * (0.5 * spoke * spoke - 0.08);
    vec3 color = tint * (room + 0.12 + scratch * (0.05 + 0.15 * turned) + Lamp());
    return vec4(color + Highlight(normal, toEye, 60.0) * 0.6, 1.0);
}
