#pragma once
// A GL shader program of the batch format: attributes aPosition (vec2),
// aTexCoord (vec2) and aColor (vec4, premultiplied), uniforms uMvp (mat4),
// uTexture (sampler2D) and up to kMaxConstants vec4 constants uConstants[].

#include <array>
#include <string>

#include "engine/render/Gl.h"

namespace engine::render {

class Program {
public:
    static constexpr int kMaxConstants = 4;
    using Constants = std::array<float, kMaxConstants * 4>;

    Program(std::string vertexSource, std::string fragmentSource);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The standard textured, tinted program.
    static Program& standard();
    // The standard fragment program, for vertex-program hooks to reuse.
    static const char* standardFragmentSource();
    static const char* standardVertexSource();

    // Binds the program (building it first if the context has none) and sets its uniforms.
    void use(const float mvp[16], const Constants& constants);

private:
    friend class GlContext;
    // Drops the name without deleting it: the context that owned it is gone.
    void forgetGlName() { name_ = 0; }
    void build();

    std::string vertexSource_;
    std::string fragmentSource_;
    GLuint name_ = 0;
    GLint mvp_ = -1, texture_ = -1, constants_ = -1;
};

}  // namespace engine::render
