// The weathered outside of a boulder. Its pattern lies in the stone's own space, so it runs on across a cut.
uniform vec3 tint = vec3(0.70, 0.64, 0.53);
uniform vec3 stain = vec3(0.55, 0.40, 0.24);
uniform vec3 fleck = vec3(0.90, 0.87, 0.78);
uniform float grain = 22.0;    // patches in one unit
uniform float roughness = 1.0; // 0 is a sawn face
uniform float seed = 0.0;

vec4 Shade() {
    vec3 point = localPosition * grain + seed;
    vec4 patches = Noise(point);
    vec4 pits = Noise(point.yzx * 4.3 + patches.xyz);
    vec4 grit = Noise(point.zxy * 13.0);

    vec3 body = mix(tint, stain, smoothstep(0.42, 0.78, patches.w + (pits.w - 0.5) * 0.45));
    body *= 0.86 + 0.28 * grit.x;
    body = mix(body, fleck, smoothstep(0.68, 0.90, grit.w + (patches.x - 0.5) * 0.5) * 0.6);
    body *= 1.0 - 0.42 * smoothstep(0.68, 0.90, grit.y + (patches.y - 0.5) * 0.5);

    vec3 smoothNormal = Normal();
    vec3 normal = normalize(smoothNormal + (patches.xyz * 0.55 + pits.xyz * 0.6 - 0.575) * roughness);
    vec3 toEye = ToEye();
    float rim = Rim(smoothNormal, toEye);
    vec3 light = (Daylight(normal) + 0.06) * (1.0 - 0.3 * rim * rim);
    // Under a lamp the rind gives way to the lamp's own colour, deepened, or a pale stone would drown it.
    vec3 lamp = Lamp() * (0.6 + 1.2 * pits.w);
    float strongest = max(lamp.r, max(lamp.g, lamp.b)) + 1e-5;
    float covered = min(strongest, 1.0);
    lamp *= lamp / strongest;
    return vec4(body * light * (1.0 - 0.85 * covered) + (0.62 + 0.2 * body) * lamp + Highlight(normal, toEye, 14.0) * 0.07, 1.0);
}
