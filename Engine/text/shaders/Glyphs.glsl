VARYING vec2 uv;
VARYING vec4 colour;
VARYING float haloStrength;

#ifdef VERTEX

void main() {
    uv = inUv0;
    colour = Premultiply(inColour);
    haloStrength = inUv1.x * inColour.a;
    gl_Position = Project(inPosition);
}

#else

// Signed distance to the outline: 128 on it, and 0 and 255 at GlyphField::Spread texels from it.
uniform sampler2D _BaseMap;
const float Spread = 8.0;

uniform vec4 _Halo;

float TexelsInside(vec2 at) {
    return (textureLod(_BaseMap, at, 0.0).r * 255.0 / 128.0 - 1.0) * Spread;
}

// Far away a stroke is thinner than a pixel, and a single sample would hit or miss it as the head
// moves. Four on a rotated grid, each with a ramp half a pixel wide, keep its weight steady.
void main() {
    vec2 dx = dFdx(uv);
    vec2 dy = dFdy(uv);
    float atlasSide = float(textureSize(_BaseMap, 0).x);
    float texelsPerPixel = sqrt(0.5 * (dot(dx, dx) + dot(dy, dy))) * atlasSide;
    float ramp = clamp(0.5 * texelsPerPixel, 1e-3, 1.5 * Spread);

    vec2 a = 0.125 * dx + 0.375 * dy;
    vec2 b = 0.375 * dx - 0.125 * dy;
    vec4 inside = vec4(TexelsInside(uv + a), TexelsInside(uv - a),
                       TexelsInside(uv + b), TexelsInside(uv - b));
    float ink = dot(clamp(0.5 + inside / ramp, 0.0, 1.0), vec4(0.25));
    float halo = dot(smoothstep(-6.0, -2.0, inside), vec4(0.25));
    outColour = mix(Premultiply(_Halo) * halo * haloStrength, colour, ink);
}

#endif
