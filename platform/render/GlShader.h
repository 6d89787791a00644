#pragma once
// A linked GLES 3.0 program from vertex and fragment sources ("#version 300 es" first). Needs a
// current GL context; attribute slots are fixed in the sources with layout(location = N).
#include <GLES3/gl3.h>

#include <string>

namespace platform {

class GlShader {
 public:
  GlShader() = default;
  ~GlShader();
  GlShader(const GlShader&) = delete;
  GlShader& operator=(const GlShader&) = delete;
  GlShader(GlShader&& other) noexcept;
  GlShader& operator=(GlShader&& other) noexcept;

  // Compiles and links, replacing any program held. False with the compiler's or linker's log in
  // error (prefixed with the stage that failed).
  bool Build(const char* vertexSource, const char* fragmentSource, std::string& error);
  void Use() const;
  // -1 when the program has no such active uniform.
  GLint Uniform(const char* name) const;
  GLuint program() const { return program_; }
  bool valid() const { return program_ != 0; }
  void Release();

 private:
  GLuint program_ = 0;
};

}  // namespace platform
