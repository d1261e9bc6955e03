// One step of a ShallowWater's waves. Red is the height now and green the height one step ago.
uniform sampler2D previous;
uniform float _dampening = 0.99;
uniform float _gotInput;
uniform float _inputPush;
uniform float _inputX;
uniform float _inputY;
uniform float _inputSize;
uniform float _minInputSize;
uniform float _gotDrip;
uniform float _dripInputX;
uniform float _dripInputY;
uniform float _dripSize;

const float kPress = 0.04;

vec2 State(ivec2 offset) {
    ivec2 last = textureSize(previous, 0) - 1;
    return texelFetch(previous, clamp(ivec2(gl_FragCoord.xy) + offset, ivec2(0), last), 0).rg;
}

// 1 within `inner` texels of a point, falling to 0 at `outer`.
float Touch(vec2 at, float inner, float outer) {
    float away = distance(gl_FragCoord.xy, at * vec2(textureSize(previous, 0)));
    return 1.0 - smoothstep(inner, max(outer, inner + 1.0), away);
}

vec4 Shade() {
    vec2 here = State(ivec2(0));
    float around = State(ivec2(1, 0)).r + State(ivec2(-1, 0)).r + State(ivec2(0, 1)).r + State(ivec2(0, -1)).r;
    float height = (here.r * 2.0 - here.g + (around - here.r * 4.0) * 0.2) * _dampening;

    // A touch draws the surface towards its own level, so that holding still cannot pump it up for ever.
    float touch = _gotInput * Touch(vec2(_inputX, _inputY), _minInputSize, _inputSize);
    float drip = _gotDrip * Touch(vec2(_dripInputX, _dripInputY), 0.0, _dripSize);
    height = mix(height, _inputPush > 0.5 ? -1.0 : 1.0, touch * kPress);
    height = mix(height, -1.0, drip * kPress);
    return vec4(height, here.r, 0.0, 1.0);
}
