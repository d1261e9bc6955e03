// Paint, wood, cloth and lacquer.
uniform sampler2D _MainTex;
uniform vec3 tint = vec3(1);
uniform vec2 tiling = vec2(1);
uniform float gloss = 0.2; // 0 is matt, 1 is lacquer

vec4 Shade() {
    vec3 normal = Normal();
    vec3 body = texture(_MainTex, uv * tiling).rgb * tint;
    float shine = Highlight(normal, ToEye(), mix(6.0, 90.0, gloss)) * gloss * 0.6;
    return vec4(body * (Daylight(normal) + Lamp()) + shine, 1.0);
}
