// A picture or a colour that light does not touch, and that may be seen through.
#pragma transparent
#pragma two_sided
uniform sampler2D _MainTex;
uniform vec4 tint = vec4(1);

vec4 Shade() {
    return texture(_MainTex, uv) * vec4(tint.rgb, 1.0) * tint.a;
}
