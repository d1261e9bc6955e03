// A fish drawn on a quad of several cells, head towards +X, with a wave running down its body to the tail.
#pragma transparent
#pragma two_sided
uniform sampler2D _MainTex;
uniform vec4 tint = vec4(1);
uniform float bodyLength = 1.0; // the quad's width
uniform float sway = 0.09;      // how far the tail swings, as a share of that
uniform float beats = 1.2;      // in a second
uniform float phase = 0.0;      // in beats: give each fish its own
uniform float curl = 0.0;       // bends the whole body in a turn, from -1 to 1

#ifdef VERTEX
vec3 Bend(vec3 position) {
    float tailward = 0.5 - position.x / bodyLength;
    float wave = sin((time * beats + phase - tailward * 0.85) * 6.2832);
    position.y += (wave * sway * (0.12 + tailward * tailward) + curl * 0.25 * tailward * tailward) * bodyLength;
    return position;
}
#else
vec4 Shade() {
    return texture(_MainTex, uv) * vec4(tint.rgb, 1.0) * tint.a;
}
#endif
