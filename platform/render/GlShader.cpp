/*
 * Compiles two shader stages, links them and owns the resulting program. Build works on new GL
 * objects and replaces the held program only once linking has succeeded, so a failed rebuild
 * leaves the old one usable. Moving hands the program over and leaves 0 behind, which Release
 * skips, so it is deleted once.
 */
#include "platform/render/GlShader.h"

#include <utility>
#include <vector>

namespace platform {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram)
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  else
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // The length counts the terminating null, so 1 also means an empty log.
  if (length <= 1) return "(no log)";
  std::vector<char> log(static_cast<size_t>(length));
  if (isProgram)
    glGetProgramInfoLog(object, length, nullptr, log.data());
  else
    glGetShaderInfoLog(object, length, nullptr, log.data());
  return std::string(log.data());
}

GLuint CompileStage(GLenum stage, const char* source, std::string& error) {
  GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    error = std::string(stage == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + InfoLog(shader, false);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

GlShader::~GlShader() { Release(); }

GlShader::GlShader(GlShader&& other) noexcept : program_(std::exchange(other.program_, 0)) {}

GlShader& GlShader::operator=(GlShader&& other) noexcept {
  if (this != &other) {
    Release();
    program_ = std::exchange(other.program_, 0);
  }
  return *this;
}

bool GlShader::Build(const char* vertexSource, const char* fragmentSource, std::string& error) {
  GLuint vs = CompileStage(GL_VERTEX_SHADER, vertexSource, error);
  if (!vs) return false;
  GLuint fs = CompileStage(GL_FRAGMENT_SHADER, fragmentSource, error);
  if (!fs) {
    // The vertex stage has no owner yet, so it must be freed here when the fragment stage fails.
    glDeleteShader(vs);
    return false;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // A shader attached to a program is only marked for deletion; GL frees it when the program goes.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    error = "link: " + InfoLog(program, true);
    glDeleteProgram(program);
    return false;
  }
  Release();
  program_ = program;
  return true;
}

void GlShader::Use() const { glUseProgram(program_); }

// GL silently ignores uniform writes to location -1, so callers may set a uniform the linker
// dropped.
GLint GlShader::Uniform(const char* name) const { return program_ ? glGetUniformLocation(program_, name) : -1; }

void GlShader::Release() {
  if (program_) glDeleteProgram(program_);
  program_ = 0;
}

}  // namespace platform
