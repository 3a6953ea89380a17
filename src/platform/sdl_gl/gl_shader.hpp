#pragma once

#include <epoxy/gl.h>

#include <string>

namespace pawtel {

// One linked GL program. Needs a current context for Build and for destruction.
class GlShader {
  public:
    GlShader() = default;
    ~GlShader();
    GlShader(const GlShader&) = delete;
    GlShader& operator=(const GlShader&) = delete;

    // False with the compiler's or linker's message in `error`; the shader stays unusable.
    bool Build(const char* vertexSource, const char* fragmentSource, std::string& error);
    bool IsReady() const { return program_ != 0; }
    void Use() const { glUseProgram(program_); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

  private:
    GLuint program_ = 0;
};

}  // namespace pawtel
