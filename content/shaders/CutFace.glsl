// A sawn face, still wet, that opens on jade: rock at its edge, then a pale mist, then colour. Its UVs span the
// face's outline from 0 to 1. `clarity` is the grade, as for Jade.
uniform vec3 body = vec3(0.14, 0.62, 0.40);
uniform vec3 cloud = vec3(0.88, 0.95, 0.88);
uniform vec3 vein = vec3(0.03, 0.33, 0.19);
uniform vec3 rock = vec3(0.60, 0.55, 0.46);
uniform float clarity = 0.6;
uniform float reach = 1.0;  // how far from the middle the jade goes; 0 is barren rock
uniform float grain = 19.0; // clouds in one unit
uniform float seed = 0.0;

vec4 Shade() {
    vec3 point = localPosition * grain + seed;
    vec4 broad = Noise(point);
    vec4 fine = Noise(point.yzx * vec3(1.3, 3.2, 3.2) + broad.xyz * 1.5);
    vec4 crystals = Noise(point.zxy * 12.0);

    float outward = length(uv - 0.5) * 2.0;
    float edge = outward + (broad.y - 0.5) * 0.16 + (fine.y - 0.5) * 0.1 - (reach * 1.4 - 0.4);
    float cloudiness = smoothstep(0.0, 0.66, broad.w + (fine.w - 0.5) * 0.5 + 0.08 - 0.6 * clarity);
    float threads = smoothstep(0.1, 0.0, abs(broad.x - 0.5 + (fine.x - 0.5) * 0.25)) * smoothstep(0.3, 0.75, broad.y);
    vec3 glow = body / max(max(body.r, body.g), max(body.b, 0.3));

    vec3 jade = mix(body, vein, smoothstep(0.42, 0.85, broad.z + (fine.z - 0.5) * 0.4) * 0.75);
    jade += glow * smoothstep(0.9, 0.0, outward + (fine.x - 0.5)) * 0.26 * clarity;
    jade = mix(jade, cloud, cloudiness * (0.88 - 0.45 * clarity));
    jade = mix(jade, vein, threads * 0.42);
    jade *= 1.0 + (crystals.x - 0.5) * (0.24 - 0.18 * clarity);
    jade = mix(jade, cloud, smoothstep(-0.30, 0.0, edge) * 0.6);

    vec3 stone = rock * (0.62 + 0.36 * crystals.y + 0.26 * fine.w + 0.2 * broad.w) * (1.0 - 0.25 * threads);
    vec3 color = mix(jade, stone, smoothstep(-0.06, 0.04, edge));

    // A band of light lies across the wet face and moves as it turns.
    vec3 normal = Normal();
    float band = uv.y - uv.x * 0.6 + normal.x * 1.5 - 0.42;
    float sheen = smoothstep(0.2, 0.0, abs(band)) * 0.09 + smoothstep(0.88, 1.0, crystals.w) * 0.25 * reach;
    return vec4(color * (0.82 + 0.28 * max(dot(normal, kToLight), 0.0) + Lamp()) + sheen, 1.0);
}
