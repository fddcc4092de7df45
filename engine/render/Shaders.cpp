/*
 * Holds the GLSL of three vertex and fragment pairs as string constants: lit meshes, sprites and
 * the sky. Within a pair, what the fragment stage takes in must match the vertex stage's outputs
 * by name and type, or the program fails to link. Attribute locations and uniform names are a
 * contract with the C++ that feeds them.
 */
#include "engine/render/Shaders.h"

namespace engine::shaders {

// uInstanced switches model, normal matrix, colour and emission from uniforms to per-instance
// attributes. uUvTransform applies to the uniform path alone; instances pass aUv through as it is.
const char* const kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
// Drawn as instances: each one's model matrix, colour, emission (w: unlit) and normal matrix.
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iEmission;
layout(location = 9) in vec3 iNormal0;
layout(location = 10) in vec3 iNormal1;
layout(location = 11) in vec3 iNormal2;
uniform int uInstanced;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
uniform vec4 uUvTransform;  // scale xy, offset zw
uniform vec4 uColor;
uniform vec3 uEmission;
uniform int uUnlit;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
flat out vec4 vColor;
flat out vec4 vEmission;
void main() {
    bool inst = uInstanced != 0;
    mat4 model = inst ? mat4(iModel0, iModel1, iModel2, iModel3) : uModel;
    mat3 normalMatrix = inst ? mat3(iNormal0, iNormal1, iNormal2) : uNormalMatrix;
    vec4 world = model * vec4(aPos, 1.0);
    vWorld = world.xyz;
    vNormal = normalMatrix * aNormal;
    vUv = inst ? aUv : aUv * uUvTransform.xy + uUvTransform.zw;
    vColor = inst ? iColor : uColor;
    vEmission = inst ? iEmission : vec4(uEmission, uUnlit != 0 ? 1.0 : 0.0);
    gl_Position = uViewProj * world;
}
)";

// uSunDirection is not normalized here, so its length scales the sunlight. A point light of range
// 10 at distance 5 has fall 0.5 and, squared, a quarter of its strength. Unlit surfaces skip the
// light but still get emission and fog. Fog density 0.01 at 100 units gives f = 1, leaving
// exp(-1), about 37%, of the surface colour. uPointCount must not exceed the arrays' 4.
const char* const kLitFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
flat in vec4 vColor;
flat in vec4 vEmission;
uniform sampler2D uTexture;
uniform vec3 uAmbient;
uniform vec3 uSunDirection;  // the way the light travels
uniform vec3 uSunColor;
uniform int uPointCount;
uniform vec4 uPointPosition[4];  // xyz, range
uniform vec3 uPointColor[4];
uniform vec3 uCameraPosition;
uniform int uFog;
uniform vec3 uFogColor;
uniform float uFogDensity;
out vec4 fragColor;
void main() {
    vec4 base = vColor * texture(uTexture, vUv);
    vec3 n = normalize(gl_FrontFacing ? vNormal : -vNormal);
    vec3 light = uAmbient + uSunColor * max(dot(n, -uSunDirection), 0.0);
    for (int i = 0; i < uPointCount; ++i) {
        vec3 d = uPointPosition[i].xyz - vWorld;
        float fall = clamp(1.0 - length(d) / uPointPosition[i].w, 0.0, 1.0);
        light += uPointColor[i] * max(dot(n, normalize(d)), 0.0) * fall * fall;
    }
    vec3 c = (vEmission.w > 0.5 ? base.rgb : base.rgb * light) + vEmission.rgb;
    if (uFog != 0) {
        float f = uFogDensity * length(vWorld - uCameraPosition);
        c = mix(uFogColor, c, exp(-f * f));
    }
    fragColor = vec4(c, base.a);
}
)";

// Positions arrive in world space, so there is no model matrix.
const char* const kSpriteVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
uniform mat4 uViewProj;
out vec4 vColor;
out vec2 vUv;
void main() {
    vColor = aColor;
    vUv = aUv;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// The round mask is full up to 0.3 from the uv centre, half at 0.4 and gone at 0.5. Nearly clear
// fragments are discarded, so they write no depth either.
const char* const kSpriteFragment = R"(#version 330 core
in vec4 vColor;
in vec2 vUv;
uniform sampler2D uTexture;
uniform int uRound;
out vec4 fragColor;
void main() {
    vec4 c = vColor * texture(uTexture, vUv);
    if (uRound != 0) c.a *= 1.0 - smoothstep(0.3, 0.5, length(vUv - vec2(0.5)));
    if (c.a <= 0.004) discard;
    fragColor = c;
}
)";

// Needs no vertex buffer: ids 0, 1 and 2 give (-1,-1), (3,-1) and (-1,3), one triangle covering
// the screen at far-plane depth.
const char* const kSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The view ray runs from the pixel's near-plane point to its far-plane point. The sky colour is
// reached at up = 0.5, 30 degrees above the horizon; the darker ground tone at up = -0.25.
const char* const kSkyFragment = R"(#version 330 core
in vec2 vNdc;
uniform mat4 uInverseViewProj;
uniform vec3 uSky;
uniform vec3 uHorizon;
out vec4 fragColor;
void main() {
    vec4 a = uInverseViewProj * vec4(vNdc, -1.0, 1.0);
    vec4 b = uInverseViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(b.xyz / b.w - a.xyz / a.w);
    float up = dir.y;
    vec3 c = up >= 0.0 ? mix(uHorizon, uSky, clamp(up * 2.0, 0.0, 1.0))
                       : mix(uHorizon, uHorizon * 0.45, clamp(-up * 4.0, 0.0, 1.0));
    fragColor = vec4(c, 1.0);
}
)";

}  // namespace engine::shaders
