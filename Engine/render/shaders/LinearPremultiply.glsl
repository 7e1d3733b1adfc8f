#ifdef VERTEX

// One triangle that covers the picture.
void main() {
    gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0);
}

#else

uniform sampler2D picture;

vec3 Decode(vec3 c) {
    return mix(c / 12.92, pow((c + 0.055) / 1.055, vec3(2.4)), greaterThan(c, vec3(0.04045)));
}

vec3 Encode(vec3 c) {
    return mix(c * 12.92, 1.055 * pow(c, vec3(1.0 / 2.4)) - 0.055, greaterThan(c, vec3(0.0031308)));
}

void main() {
    // Reading an sRGB texture decodes it, but nothing encodes what is written.
    vec4 texel = texelFetch(picture, ivec2(gl_FragCoord.xy), 0);
    vec3 straight = min(Encode(texel.rgb) / max(texel.a, 1e-6), 1.0);
    outColour = vec4(Encode(Decode(straight) * texel.a), texel.a);
}

#endif
