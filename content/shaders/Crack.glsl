// A fissure in a sawn face. The picture's black is the gap and its white the frosted jade beside it.
#pragma transparent
#pragma two_sided
uniform sampler2D _MainTex;
uniform vec3 body = vec3(0.14, 0.62, 0.40);
uniform float alarm = 0.0; // 1 turns it red

vec4 Shade() {
    vec4 picture = texture(_MainTex, uv);
    vec3 gap = mix(body * 0.12 + vec3(0.10, 0.05, 0.02), vec3(0.85, 0.05, 0.02), alarm);
    vec3 frost = mix(mix(body, vec3(1.0, 0.98, 0.9), 0.8), vec3(1.0, 0.35, 0.25), alarm);
    return vec4(gap * (picture.a - picture.r) + frost * picture.r, picture.a);
}
