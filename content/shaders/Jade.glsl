// Polished jade. `clarity` is its grade: at 0 it is milky and mottled, at 1 deep, clear and glowing.
uniform vec3 body = vec3(0.14, 0.62, 0.40);
uniform vec3 cloud = vec3(0.88, 0.95, 0.88);
uniform vec3 vein = vec3(0.03, 0.33, 0.19);
uniform vec3 tint = vec3(1);
uniform float clarity = 0.6;
uniform float grain = 34.0; // clouds in one unit
uniform float seed = 0.0;
uniform sampler2D heights;  // engraving: white is high
uniform sampler2D shade;    // black where light cannot reach
uniform float relief = 0.0; // how deep the engraving looks: 1 is bold

vec4 Shade() {
    vec3 normal = Normal();
    if (relief > 0.0)
        normal = Relief(normal, heights, relief);
    vec3 toEye = ToEye();

    // The clouds lie under the surface, so they slide against it as the piece turns.
    vec3 point = localPosition * grain + seed + normal * (0.08 + 0.2 * clarity);
    vec4 broad = Noise(point);
    vec4 fine = Noise(point.yzx * vec3(1.6, 3.4, 3.4) + broad.xyz * 1.6);
    float cloudiness = smoothstep(0.0, 0.62, broad.w + (fine.w - 0.5) * 0.5 + 0.06 - 0.56 * clarity);
    float threads = smoothstep(0.14, 0.0, abs(broad.x - 0.5 + (fine.x - 0.5) * 0.3)) * smoothstep(0.35, 0.75, broad.y);
    vec3 glow = body / max(max(body.r, body.g), max(body.b, 0.3));
    vec3 color = mix(body, vein, smoothstep(0.35, 0.85, broad.z + (fine.z - 0.5) * 0.4) * 0.7);
    color = mix(color, mix(cloud, glow, clarity * 0.5), cloudiness * (0.9 - 0.35 * clarity));
    color = mix(color, mix(body, vein, clarity), threads * (0.7 - 0.4 * clarity));

    // Light wraps round the stone, and what has passed through comes out on the side away from the sun.
    float sun = dot(normal, kToLight);
    float rim = Rim(normal, toEye);
    float through = smoothstep(0.95, -0.15, sun) * smoothstep(1.0, 0.45, rim);
    float heart = (1.0 - rim) * (1.0 - rim) * smoothstep(0.15, 0.85, broad.y * 0.6 + fine.y * 0.4);
    color *= mix(0.70 + 0.36 * sun, 0.82 - 0.08 * sun, clarity);
    color += glow * (through * (0.08 + 0.34 * clarity) + heart * 0.24 * clarity + Lamp());
    color *= mix(vec3(1.0), vein * 0.8 + 0.2, 1.0 - texture(shade, uv).r);
    color = mix(color, mix(glow, vec3(1.0), 0.55), rim * rim * rim * (0.35 + 0.35 * clarity));

    vec3 mirrored = reflect(-toEye, normal);
    float window = smoothstep(0.80, 0.97, dot(mirrored, vec3(-0.56, 0.76, -0.33)));
    float bounce = smoothstep(0.80, 1.0, dot(mirrored, vec3(0.75, -0.55, 0.37)));
    // A soft strip of light near the viewer keeps flat faces glossy too.
    float strip = smoothstep(0.16, 0.0, abs(dot(mirrored, vec3(-0.8, 0.6, 0.0)) - 0.34)) * max(-mirrored.z, 0.0);
    float shine = window * (0.2 + 0.22 * clarity) + bounce * 0.16 + strip * 0.13 + Highlight(normal, toEye, 220.0) * 0.75;
    return vec4(color * tint + shine * (1.0 - 0.5 * color), 1.0);
}
