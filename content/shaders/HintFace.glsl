// A sawn face that promises without telling: rock, with a picture of streaks laid into it at an angle.
uniform sampler2D streaks;
uniform float turn = 0.0; // degrees
uniform vec3 rock = vec3(0.67, 0.65, 0.61);
uniform float grain = 19.0;

vec4 Shade() {
    vec4 broad = Noise(localPosition * grain);
    vec4 crystals = Noise(localPosition.zxy * grain * 12.0);
    float angle = radians(turn);
    vec2 turned = mat2(cos(angle), sin(angle), -sin(angle), cos(angle)) * (uv - 0.5);
    vec4 hint = texture(streaks, turned + 0.5 + (broad.xy - 0.5) * 0.1);

    vec3 stone = rock * (0.72 + 0.36 * crystals.y + 0.22 * broad.w);
    vec3 color = stone * (1.0 - hint.a) + hint.rgb * (0.88 + 0.24 * crystals.x);
    return vec4(color * (0.82 + 0.28 * max(dot(Normal(), kToLight), 0.0) + Lamp()), 1.0);
}
