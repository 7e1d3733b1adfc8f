// Sampled inside the triangle: a sliver's colour must not run past its corners' under MSAA.
centroid VARYING vec4 colour;

#ifdef VERTEX

void main() {
    colour = Premultiply(inColour);
    gl_Position = Project(inPosition);
}

#else

void main() {
    outColour = colour;
}

#endif
