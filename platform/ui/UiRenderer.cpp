/*
 * Draws the UI as an overlay pass of the RenderSystem, registered for exactly the renderer's
 * lifetime. Each DrawOverlay creates the GPU objects if there are none, drops textures whose
 * UiTexture is gone, rebuilds the mesh from the UI tree and issues one draw call per textured
 * batch. GPU state sits in Gpu, so ReleaseGpu can discard it whole and the next DrawOverlay builds
 * it anew.
 */
#include "platform/ui/UiRenderer.h"

#include <GLES3/gl3.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/render/GlShader.h"
#include "platform/render/GlTexture.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiTree.h"

namespace platform {
namespace {

// Maps screen units with a bottom-left origin to clip space: on a screen 800 wide, x = 0 becomes
// -1, 400 becomes 0 and 800 becomes 1.
constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* kFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 outColor;
void main() { outColor = texture(uTexture, vUv) * vColor; }
)";

}  // namespace

// Owns the GL objects. Its destructor makes GL calls, so it has to run while the context that
// created them is current.
struct UiRenderer::Gpu {
  GlShader shader;
  GLint screenUniform = -1;
  GLint textureUniform = -1;
  GLuint vao = 0, vbo = 0, ibo = 0;
  // Keyed by UiTexture id rather than by address, which a later texture could reuse.
  std::unordered_map<std::uint64_t, GlTexture> textures;
  bool failed = false;

  ~Gpu() {
    if (ibo) glDeleteBuffers(1, &ibo);
    if (vbo) glDeleteBuffers(1, &vbo);
    if (vao) glDeleteVertexArrays(1, &vao);
  }

  bool Init() {
    std::string error;
    if (!shader.Build(kVertex, kFragment, error)) {
      Log::Error("ui: shader: " + error);
      // Stays set as long as this Gpu exists, so a broken shader is logged once and not rebuilt
      // every frame.
      failed = true;
      return false;
    }
    screenUniform = shader.Uniform("uScreen");
    textureUniform = shader.Uniform("uTexture");
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glGenBuffers(1, &ibo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    // The vertex array records this index buffer binding and the attribute layout below, which is
    // tied to the fields of UiVertex.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    const GLsizei stride = sizeof(UiVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, u)));
    glEnableVertexAttribArray(2);
    // Normalized, so colour bytes 0..255 reach the shader as 0..1.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(UiVertex, rgba)));
    glBindVertexArray(0);
    return true;
  }

  // The first use uploads the whole picture; later uses send just the band of changed rows, from
  // dirtyBegin up to but not including dirtyEnd. Clearing the dirty mark afterwards prevents the
  // same rows from being sent again.
  GlTexture& Texture(UiTexture& t) {
    auto it = textures.find(t.id());
    if (it == textures.end()) {
      it = textures.emplace(t.id(), GlTexture{}).first;
      it->second.Upload(t.width(), t.height(), t.pixels().data());
      t.ClearDirty();
    } else if (t.dirty()) {
      it->second.Update(0, t.dirtyBegin(), t.width(), t.dirtyEnd() - t.dirtyBegin(), t.row(t.dirtyBegin()));
      t.ClearDirty();
    }
    return it->second;
  }
};

UiRenderer::UiRenderer(RenderSystem& system) : system_(system) { system_.AddOverlayPass(this); }

UiRenderer::~UiRenderer() { system_.RemoveOverlayPass(this); }

void UiRenderer::ReleaseGpu() { gpu_.reset(); }

void UiRenderer::BuildMesh(UiMesh& mesh) {
  mesh.Clear();
  static std::vector<UiNode> nodes;  // reused between frames
  UiTree::Collect(nodes);
  UiTree::NoteDrawn(nodes);
  // Node order is drawing order, since each Populate appends to the same mesh.
  for (const UiNode& n : nodes) {
    if (n.alpha <= 0) continue;
    for (auto& c : n.object->components()) {
      // Components awaiting destruction can still be in the list and must not be drawn.
      Graphic* g = c->destroyPending() ? nullptr : ComponentCast<Graphic>(c.get());
      if (g && g->enabled()) g->Populate(mesh, n.geometry, n.alpha);
    }
  }
}

void UiRenderer::DrawOverlay(int widthPx, int heightPx) {
  drawCalls_ = 0;
  if (!gpu_) {
    gpu_ = std::make_unique<Gpu>();
    gpu_->Init();
  }
  Gpu& g = *gpu_;
  // Done before the failure check, so the released ids are taken even when nothing can be drawn.
  for (std::uint64_t id : UiTexture::TakeReleased()) g.textures.erase(id);
  if (g.failed) return;
  // Has to come before the texture uploads below, so that pixels changed while graphics populate
  // the mesh are on the GPU for this frame's draw.
  BuildMesh(mesh_);
  if (mesh_.batches().empty()) return;

  g.shader.Use();
  // Layout is in screen units; a window of another pixel size stretches them to fit.
  glUniform2f(g.screenUniform, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  glUniform1i(g.textureUniform, 0);
  glViewport(0, 0, widthPx, heightPx);
  glBindVertexArray(g.vao);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  // Respecifies the whole buffer, so its size follows the mesh each frame.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh_.vertices().size() * sizeof(UiVertex)),
               mesh_.vertices().data(), GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh_.indices().size() * sizeof(std::uint32_t)),
               mesh_.indices().data(), GL_STREAM_DRAW);
  for (const UiBatch& b : mesh_.batches()) {
    if (!b.texture) continue;
    g.Texture(*b.texture).Bind(0);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<std::uintptr_t>(b.firstIndex) * sizeof(std::uint32_t)));
    ++drawCalls_;
  }
  glBindVertexArray(0);
}

}  // namespace platform
