// The state that a ShallowWater starts from.
vec4 Shade() {
    return vec4(0.0);
}
