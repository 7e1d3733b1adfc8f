// Stands before both stages of every shader.

vec4 Premultiply(vec4 colour) {
    return vec4(colour.rgb * colour.a, colour.a);
}

#ifdef VERTEX

#define VARYING out

layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec4 inColour;
layout(location = 2) in vec2 inUv0;
layout(location = 3) in vec2 inUv1;

uniform mat4 toEye;
uniform mat4 toClip;
uniform float depthBias;

// From the mesh's frame into clip space. The bias slides a vertex along its own line of sight, so
// it changes the depth and leaves the picture alone. It never takes more than a tenth of the way.
vec4 Project(vec3 position) {
    vec3 seen = (toEye * vec4(position, 1.0)).xyz;
    float pull = min(depthBias / max(length(seen), 1e-6), 0.1);
    return toClip * vec4(seen * (1.0 - pull), 1.0);
}

#else

#define VARYING in

out vec4 outColour;

#endif
