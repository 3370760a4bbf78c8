/*
 * Builds one variant of the shader from shared sources and feeds it its uniforms. The constructor
 * puts a preamble of defines, made from the feature bits, before both sources, links them and
 * looks up the uniforms. After Use, SetPass fills what holds for a whole camera pass, and
 * SetObject what changes with each object. Both pack loose values into arrays whose order must
 * match the defines over uPass and uObject in the vertex source. Vertices carry finished light and
 * fog, so the fragment stage only multiplies and adds.
 */
#include "host/graphics/shader.h"

#include <stdexcept>

#include "host/graphics/device_loss.h"
#include "platform/graphics/renderers.h"

namespace lanternfall {
namespace {

/// Metres toward the eye: enough to clear the paths and leaves that lie on the ground, too little to cover
/// feet.
constexpr float kDecalLift = 0.06f;

// The loose uniforms travel as two arrays, because in a browser every call counts.
constexpr const char* kVertexSource = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aNormalAndGlow;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in float aJoint;

uniform mat4 uViewProjection;
uniform mat4 uWorld;
uniform mat4 uJoints[MAX_JOINTS];
uniform vec3 uPass[7];
#define EYE uPass[0]
#define TOWARD_SUN uPass[1]
#define SUN uPass[2]
#define SKY_FILL uPass[3]
#define GROUND_FILL uPass[4]
#define FOG uPass[5]
#define FOG_START uPass[6].x
#define FOG_PER_METRE uPass[6].y
uniform vec4 uObject[2];
#define TINT uObject[0]
#define OPAQUE uObject[1].x
#define COVERS uObject[1].y
#define TWO_SIDED uObject[1].z
#define LIFT uObject[1].w

out mediump vec4 vColor;
#if TEXTURED
out vec2 vUv;
#endif
#if TEXTURED && FOGGED
out mediump vec3 vFog;
#endif

vec3 Normalized(vec3 v) { return v * inversesqrt(max(dot(v, v), 1e-30)); }

void main() {
    vec4 local = vec4(aPosition, 1.0);
    vec3 normal = aNormalAndGlow.xyz;
#if SKINNED
    mat4 joint = uJoints[int(aJoint)];
    local = joint * local;
    normal = mat3(joint) * normal;
#endif
    vec3 position = (uWorld * local).xyz;
    vec3 towardEye = EYE - position;
    gl_Position = uViewProjection * vec4(position + Normalized(towardEye) * LIFT, 1.0);

    vec4 color = aColor * TINT;
#if LIT
    // Dividing by the squared scales keeps normals upright on a stretched object.
    mat3 axes = mat3(uWorld);
    vec3 squares = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
    normal = Normalized(axes * (normal / max(squares, 1e-12)));
    if (TWO_SIDED * dot(normal, towardEye) < 0.0) normal = -normal;
    vec3 light = SUN * max(dot(normal, TOWARD_SUN), 0.0) + mix(GROUND_FILL, SKY_FILL, normal.y * 0.5 + 0.5);
    color.rgb *= mix(light, vec3(1.0), aNormalAndGlow.w);
#endif
    // Colours leave multiplied by their alpha. An additive surface is one that covers nothing.
    float alpha = max(clamp(color.a, 0.0, 1.0), OPAQUE);
    vColor = vec4(color.rgb, COVERS) * alpha;
#if TEXTURED
    vUv = aUv;
#endif
#if FOGGED
    float fog = clamp((length(towardEye) - FOG_START) * FOG_PER_METRE, 0.0, 1.0);
    vColor.rgb *= 1.0 - fog;
#if TEXTURED
    vFog = FOG * fog * vColor.a;
#else
    vColor.rgb += FOG * fog * vColor.a;
#endif
#endif
}
)";

// In textured variants the fog arrives apart from the colour, since the texel would otherwise tint
// it. It is scaled by the texel's alpha, so that clear texels stay clear. As vColor is already
// multiplied by its alpha, the texels must be multiplied by theirs too.
constexpr const char* kFragmentSource = R"(
precision mediump float;
in vec4 vColor;
#if TEXTURED
uniform sampler2D uTexture;
in highp vec2 vUv;
#endif
#if TEXTURED && FOGGED
in vec3 vFog;
#endif
out vec4 oColor;

void main() {
#if TEXTURED
    // Without the bias, a picture at two thirds of its size is blown up from the half-size copy.
    vec4 texel = texture(uTexture, vUv, -0.4);
    oColor = texel * vColor;
#if FOGGED
    oColor.rgb += vFog * texel.a;
#endif
#else
    oColor = vColor;
#endif
}
)";

// The version must be the first line of the source. Every feature is defined, also when it is off,
// because GLSL ES refuses an unknown name in an #if. A feature that is on gets its bit as the
// value, such as "LIT 4", so test it with #if and never compare it with 1.
std::string Preamble(int features) {
    const auto define = [](const char* name, int value) {
        return "#define " + std::string(name) + " " + std::to_string(value) + "\n";
    };
    return "#version 300 es\n" + define("MAX_JOINTS", Skeleton::kMaxJoints) +
           define("SKINNED", features & Shader::kSkinned) + define("TEXTURED", features & Shader::kTextured) +
           define("LIT", features & Shader::kLit) + define("FOGGED", features & Shader::kFogged);
}

// The compile status is not asked for here: a stage that failed to compile makes the link fail,
// and the constructor checks that. Deleting an attached shader only marks it, so it lives until
// the program goes.
void Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

Vector3 Rgb(Color color) { return {color.r, color.g, color.b}; }

}  // namespace

Shader::Shader(int features) : program_(glCreateProgram()) {
    Attach(program_, GL_VERTEX_SHADER, Preamble(features) + kVertexSource);
    Attach(program_, GL_FRAGMENT_SHADER, Preamble(features) + kFragmentSource);
    glLinkProgram(program_);
    GLint linked = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (!linked) {
        char reason[512] = {};
        glGetProgramInfoLog(program_, sizeof reason, nullptr, reason);
        // The destructor does not run for an object whose constructor throws, so the program has
        // to be deleted here, after its log was read.
        glDeleteProgram(program_);
        throw std::runtime_error(std::string("the graphics device refused a shader: ") + reason);
    }
    // A uniform that this variant does not use gets the location -1, which the glUniform calls
    // ignore. That is why the setters need not know the features.
    viewProjection_ = glGetUniformLocation(program_, "uViewProjection");
    pass_ = glGetUniformLocation(program_, "uPass");
    world_ = glGetUniformLocation(program_, "uWorld");
    object_ = glGetUniformLocation(program_, "uObject");
    joints_ = glGetUniformLocation(program_, "uJoints");
}

Shader::~Shader() {
    // A lost context takes its programs with it, so there is nothing left to delete then.
    if (!DeviceLoss::IsUnderway()) glDeleteProgram(program_);
}

void Shader::Use() const { glUseProgram(program_); }

// The seven entries follow the order of the defines from EYE to FOG_PER_METRE. Fog from 20 to 120
// metres gives 1 / 100 per metre, so at 70 metres it is (70 - 20) * 0.01 = 0.5. The lower limit
// keeps the division finite when fog starts and ends at the same place.
void Shader::SetPass(const CameraPass& pass) const {
    const Atmosphere& air = pass.Atmosphere;
    const Vector3 values[] = {pass.Eye,
                              air.TowardSun.Normalized(),
                              Rgb(air.Sun),
                              Rgb(air.SkyFill),
                              Rgb(air.GroundFill),
                              Rgb(air.Fog),
                              {air.FogStart, 1 / std::max(air.FogEnd - air.FogStart, 1e-3f)}};
    glUniform3fv(pass_, std::size(values), &values[0].x);
    glUniformMatrix4fv(viewProjection_, 1, false, pass.ViewProjection.m.data());
}

// After the tint come OPAQUE, COVERS, TWO_SIDED and LIFT. With a tint and vertex alpha of 0.5 in
// all, an opaque surface leaves with alpha 1, a blended one with 0.5, and an additive one with
// halved colour but alpha 0, so it adds light and hides nothing.
void Shader::SetObject(const Surface& surface, const Matrix4& world, std::span<const Matrix4> joints) const {
    const float values[] = {surface.Tint.r,
                            surface.Tint.g,
                            surface.Tint.b,
                            surface.Tint.a,
                            surface.Blend == BlendMode::Opaque ? 1.0f : 0.0f,
                            surface.Blend == BlendMode::Additive ? 0.0f : 1.0f,
                            surface.TwoSided ? 1.0f : 0.0f,
                            surface.Depth == DepthMode::Decal ? kDecalLift : 0};
    glUniform4fv(object_, std::size(values) / 4, values);
    glUniformMatrix4fv(world_, 1, false, world.m.data());
    // An object without joints passes an empty span, which has no first element to point at. A
    // skinned one may bring at most Skeleton::kMaxJoints, the length of the array in the shader.
    if (!joints.empty())
        glUniformMatrix4fv(joints_, static_cast<GLsizei>(joints.size()), false, joints[0].m.data());
}

// The sign of this triple product survives turning and positive scales and flips with each
// negative one. A scale of -1 along one axis therefore mirrors, and along two it does not. A
// matrix flattened to no volume gives 0 and does not count as mirroring.
bool IsMirroring(const Matrix4& matrix) {
    const Vector3 x = matrix.TransformVector(Vector3::Right());
    const Vector3 y = matrix.TransformVector(Vector3::Up());
    return Dot(Cross(x, y), matrix.TransformVector(Vector3::Forward())) < 0;
}

}  // namespace lanternfall
