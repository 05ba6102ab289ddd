/*
 * Compiles and links shader programs lazily: the constructor just stores the sources and registers
 * the object, and the first use in a context calls build. A zero name_ means not built, so
 * forgetting the name after a context loss is enough to make the next use build again. Failures
 * are logged and not reported to the caller.
 */
#include "engine/render/Program.h"

#include <vector>

#include "engine/log/Log.h"
#include "engine/render/detail/GlNames.h"

namespace engine::render {

namespace {

const char* kVertex = R"(
attribute vec2 aPosition;
attribute vec2 aTexCoord;
attribute vec4 aColor;
uniform mat4 uMvp;
varying vec2 vTexCoord;
varying vec4 vColor;
void main() {
    vTexCoord = aTexCoord;
    vColor = aColor;
    gl_Position = uMvp * vec4(aPosition, 0.0, 1.0);
}
)";

// Texel and tint both carry premultiplied alpha, so multiplying them component by component gives
// a premultiplied result.
const char* kFragment = R"(
precision mediump float;
uniform sampler2D uTexture;
varying vec2 vTexCoord;
varying vec4 vColor;
void main() {
    gl_FragColor = texture2D(uTexture, vTexCoord) * vColor;
}
)";

// Logs the GL info log of a shader or program whose `status` query failed.
void checkStatus(GLuint object, GLenum status, void (*getIv)(GLuint, GLenum, GLint*),
                 void (*getLog)(GLuint, GLsizei, GLsizei*, GLchar*), const char* failure) {
    GLint ok = 0;
    getIv(object, status, &ok);
    if (ok) return;
    char log[1024] = {};
    getLog(object, sizeof log, nullptr, log);
    engine::log("render", std::string(failure) + log);
}

GLuint compile(GLenum kind, const std::string& source) {
    GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    checkStatus(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog,
                "shader does not compile: ");
    return shader;
}

}  // namespace

Program::Program(std::string vertexSource, std::string fragmentSource)
    : vertexSource_(std::move(vertexSource)), fragmentSource_(std::move(fragmentSource)) {
    // The list holds the bare address, so the destructor has to take it out again before the
    // object goes.
    detail::GlNames::programs().push_back(this);
}

Program::~Program() {
    std::erase(detail::GlNames::programs(), this);
    if (name_) glDeleteProgram(name_);
}

Program& Program::standard() {
    // Never destroyed: it may outlive the GL context at exit.
    static Program* program = new Program(kVertex, kFragment);
    return *program;
}

const char* Program::standardFragmentSource() { return kFragment; }
const char* Program::standardVertexSource() { return kVertex; }

void Program::build() {
    GLuint vs = compile(GL_VERTEX_SHADER, vertexSource_);
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource_);
    name_ = glCreateProgram();
    glAttachShader(name_, vs);
    glAttachShader(name_, fs);
    // Attribute locations take effect at link time, so they are bound before glLinkProgram. They
    // must match the attribute indices Painter::flush sets up.
    glBindAttribLocation(name_, 0, "aPosition");
    glBindAttribLocation(name_, 1, "aTexCoord");
    glBindAttribLocation(name_, 2, "aColor");
    glLinkProgram(name_);
    // A shader attached to a program is just marked for deletion here and lives as long as the
    // program needs it.
    glDeleteShader(vs);
    glDeleteShader(fs);
    checkStatus(name_, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog,
                "shader program does not link: ");
    mvp_ = glGetUniformLocation(name_, "uMvp");
    texture_ = glGetUniformLocation(name_, "uTexture");
    constants_ = glGetUniformLocation(name_, "uConstants");
}

void Program::use(const float mvp[16], const Constants& constants) {
    if (!name_) build();
    glUseProgram(name_);
    glUniformMatrix4fv(mvp_, 1, GL_FALSE, mvp);
    // The sampler takes a texture unit, not a texture name; Painter::flush binds its texture to
    // unit 0.
    glUniform1i(texture_, 0);
    // The location is -1 when the linked program has no active uConstants, as with the standard
    // one.
    if (constants_ >= 0) glUniform4fv(constants_, kMaxConstants, constants.data());
}

}  // namespace engine::render
