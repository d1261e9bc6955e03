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

// 1 along the lines where a noise passes its middle, falling to 0 within `width` of it.
float Ridge(float value, float width) {
    return smoothstep(width, 0.0, abs(value - 0.5));
}

vec4 Shade() {
    vec3 normal = Normal();
    vec3 point = localPosition * grain + seed;
    vec4 broad = Noise(point);
    vec4 fine = Noise(point.yzx * 2.7 + broad.xyz * 1.7);
    vec4 wisps = Noise(point.zxy * 6.3 + fine.xyz * 1.6);
    vec4 crystals = Noise(point.zxy * 17.0);
    vec4 flow = broad * 0.58 + fine * 0.29 + wisps * 0.13;

    float outward = length(uv - 0.5) * 2.0;
    float edge = outward + (flow.y - 0.5) * 0.3 - (reach * 1.4 - 0.42);
    vec3 glow = body / max(max(body.r, body.g), max(body.b, 0.3));

    // From the depths up: pools of colour, light that has come through, floating clouds, then roots and hair lines.
    vec3 jade = mix(body, vein, smoothstep(0.42, 0.66, flow.z + outward * outward * 0.12) * 0.85);
    float heart = smoothstep(0.85, 0.0, length(uv - vec2(0.56, 0.44)) * 2.0 + (flow.z - 0.5) * 1.6);
    jade += (glow * 0.34 + cloud * 0.12) * heart * clarity;
    float cloudiness = smoothstep(0.0, 0.36, flow.w - 0.26 - 0.32 * clarity);
    jade = mix(jade, cloud, cloudiness * (0.9 - 0.35 * clarity));
    jade = mix(jade, vein, Ridge(flow.x, 0.07) * smoothstep(0.4, 0.62, broad.y) * 0.5);
    jade = mix(jade, cloud, Ridge(flow.y, 0.014) * smoothstep(0.42, 0.7, fine.z) * 0.3);
    jade *= 1.0 + (crystals.x - 0.5) * (0.24 - 0.17 * clarity);
    jade = mix(jade, cloud, smoothstep(-0.2, 0.0, edge) * 0.7);

    vec3 stone = rock * (0.56 + 0.3 * crystals.y + 0.56 * flow.w);
    stone *= (1.0 - 0.3 * Ridge(flow.x, 0.025) * broad.y) * (1.0 - 0.35 * smoothstep(0.72, 0.88, crystals.z));
    stone *= mix(vec3(1.0), vec3(1.0, 0.84, 0.62), smoothstep(0.6, 1.05, outward + flow.y - 0.5));
    vec3 color = mix(jade, stone, smoothstep(-0.03, 0.02, edge));

    // Two bands of light lie across the wet face and move as it turns, and its crystals wink.
    float band = uv.y - uv.x * 0.7 + normal.x * 1.5 - 0.46 + 0.03 * sin(time * 0.9);
    float sheen = smoothstep(0.11, 0.07, abs(band)) * 0.1 + smoothstep(0.025, 0.01, abs(band + 0.16)) * 0.07;
    float wink = smoothstep(0.84, 0.95, crystals.w) * (0.5 + 0.5 * sin(time * 3.0 + wisps.x * 40.0)) * 0.5;
    return vec4(color * (0.82 + 0.28 * max(dot(normal, kToLight), 0.0) + Lamp()) + (sheen + wink) * reach, 1.0);
}
