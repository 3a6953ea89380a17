/*
 * Compiles a vertex and a fragment shader, links them into a program and passes on the driver's
 * log when a step fails. The program is stored after a successful link, so a failed first build
 * leaves the name at 0.
 */
#include "platform/sdl_gl/gl_shader.hpp"

#include <algorithm>
#include <vector>

namespace pawtel {
namespace {

// Shaders and programs keep their logs behind the same pair of calls.
template <class GetParameter, class GetLog>
std::string InfoLog(GLuint object, GetParameter getParameter, GetLog getLog) {
    GLint length = 0;
    getParameter(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length includes the terminator and can be 0 for an empty log; keeping at least
    // one zeroed char makes the result a valid empty string.
    std::vector<char> text(static_cast<size_t>(std::max(length, 1)), '\0');
    getLog(object, static_cast<GLsizei>(text.size()), nullptr, text.data());
    return text.data();
}

// 0 on failure, with the compiler's message in `error`.
GLuint CompileStage(GLenum stage, const char* source, std::string& error) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        error = (stage == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") +
                InfoLog(shader, glGetShaderiv, glGetShaderInfoLog);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

// Requires the context the program was built in, or one sharing with it, to be current.
GlShader::~GlShader() {
    if (program_ != 0) {
        glDeleteProgram(program_);
    }
}

bool GlShader::Build(const char* vertexSource, const char* fragmentSource, std::string& error) {
    const GLuint vertex = CompileStage(GL_VERTEX_SHADER, vertexSource, error);
    // The fragment stage is skipped after a vertex failure, so the vertex message stays in error.
    // The shared cleanup then passes 0 to glDeleteShader, which ignores it.
    const GLuint fragment = vertex != 0 ? CompileStage(GL_FRAGMENT_SHADER, fragmentSource, error) : 0;
    if (fragment == 0) {
        glDeleteShader(vertex);
        return false;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // The program keeps the compiled stages alive while it needs them.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        // The log has to be read before the program is deleted.
        error = "shader link: " + InfoLog(program, glGetProgramiv, glGetProgramInfoLog);
        glDeleteProgram(program);
        return false;
    }
    program_ = program;
    return true;
}

}  // namespace pawtel
