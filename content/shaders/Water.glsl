// A pond seen from above. The picture of its bed wavers, light plays over it, and the ripples of a ShallowWater on
// the same node run across it. The picture's alpha is the pond's outline.
#pragma transparent
#pragma two_sided
uniform sampler2D _MainTex;
uniform sampler2D _ShallowWaveBuffer;
uniform vec4 tint = vec4(0.35, 0.72, 0.85, 0.6); // alpha is how much of the bed it hides
uniform float opacity = 1.0;                     // less lets what swims under it show
uniform vec2 waves = vec2(7);                    // across its width and height

float Height(vec2 at) {
    return textureLod(_ShallowWaveBuffer, at, 0.0).r;
}

vec4 Shade() {
    vec2 texel = 1.0 / vec2(textureSize(_ShallowWaveBuffer, 0));
    vec2 slope = vec2(Height(uv + vec2(texel.x, 0.0)), Height(uv + vec2(0.0, texel.y))) - Height(uv);
    vec4 swell = Noise(vec3(uv * waves + slope * 2.0, time * 0.25)) - 0.5;

    vec4 bed = texture(_MainTex, uv + swell.xy * 0.012 + slope * 0.04);
    float net = smoothstep(0.075, 0.0, abs(swell.z)) * smoothstep(-0.2, 0.3, swell.x);
    float crest = clamp((slope.x - slope.y) * 2.5, -0.14, 0.4);
    vec3 color = mix(bed.rgb, tint.rgb * bed.a, tint.a) + (net * 0.2 + swell.w * 0.12 + crest) * bed.a;
    return vec4(color, bed.a) * opacity;
}
