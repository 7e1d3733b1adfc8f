flat VARYING vec4 colour;

#ifdef VERTEX

void main() {
    colour = Premultiply(inColour);
    gl_Position = Project(inPosition);
    gl_PointSize = inUv1.x;
}

#else

void main() {
    outColour = colour;
}

#endif
