VARYING float height;

#ifdef VERTEX

void main() {
    height = inPosition.y + 0.5;
    gl_Position = Project(inPosition);
}

#else

uniform vec4 _Top;
uniform vec4 _Bot;

// A dark sky spans only a dozen byte values, which would show as bands. Noise of less than one
// step, spread evenly over neighbouring pixels, dissolves their edges.
float Dither() {
    return (fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403))) - 0.5) / 256.0;
}

void main() {
    vec4 sky = mix(_Bot, _Top, smoothstep(0.0, 1.0, height));
    outColour = Premultiply(vec4(sky.rgb + Dither(), sky.a));
}

#endif
