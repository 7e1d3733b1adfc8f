VARYING vec2 uv;

#ifdef VERTEX

void main() {
    uv = inUv0;
    gl_Position = Project(inPosition);
}

#else

uniform vec4 _BaseColor;
uniform sampler2D _BaseMap;

void main() {
    vec4 colour = _BaseColor * texture(_BaseMap, uv);
    // An empty texel must not write depth, or it would cut a hole in what is drawn behind it later.
    if (colour.a == 0.0) discard;
    outColour = Premultiply(colour);
}

#endif
