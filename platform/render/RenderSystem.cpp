/*
 * Draws a frame with OpenGL ES 3: gathers the live mesh renderers once, then for each camera culls
 * them, groups them into instanced batches and draws solid meshes, sky, blended meshes, particles
 * and lines, in that order. Overlay passes follow over the whole window, and a requested
 * screenshot is taken last. Shaders, buffers and the copies of meshes and textures live in Gpu,
 * which is built on the first frame that has a context and can be dropped and rebuilt later.
 * Gathering uploads what the camera loop afterwards only looks up by id, so it has to come first.
 */
#include "platform/render/RenderSystem.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/DetailNoise.h"
#include "platform/render/GlShader.h"
#include "platform/render/GlTexture.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PngImage.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderShaders.h"
#include "platform/render/Sky.h"
#include "platform/render/SkyLook.h"

namespace platform {
namespace {

// One drawn copy of a mesh as it lies in the instance buffer. Values that may differ between
// copies in a batch (pose, colour, texture offset and tiling) belong here; whatever must be equal
// for the batch belongs in BatchKey.
struct Instance {
  float model[16];
  float normal[9];
  float color[4];
  float uv[4];
};
// 16 + 9 + 4 + 4 floats, 132 bytes without padding. Render addresses the members by float offsets
// 0, 16, 25 and 29, so a new or moved member needs those changed too.
static_assert(sizeof(Instance) == 33 * sizeof(float));

struct SpriteVertex {
  Vector3 position;
  Vector2 uv;
  Color color;
};

// Points with Dot(n, p) + d >= 0 lie on the inner side; n has unit length, so the sum is a
// distance in world units.
struct Plane {
  Vector3 n;
  float d;
};

// Bounds of one renderer in the world, gathered once a frame and tested against each camera.
struct Item {
  // The renderer and mesh pointers are borrowed for the frame; the list is cleared and refilled by
  // the next Render.
  MeshRenderer* renderer;
  const Mesh* mesh;
  Matrix4x4 model;
  Vector3 center;
  float radius;
  float scale;
  int layer;
  bool mirrored;
};

// Tiled meshes (terrain) are culled tile by tile against their own pose, so each renderer of one
// is a batch of its own (owner); other meshes batch across renderers (owner 0).
struct BatchKey {
  std::uint64_t mesh;
  std::uint64_t texture;
  std::uint8_t flags;
  const void* owner;
  bool operator==(const BatchKey&) const = default;
};
// Two keys with the same hash only cost time, since operator== still compares all four fields.
struct BatchKeyHash {
  size_t operator()(const BatchKey& k) const {
    return std::hash<std::uint64_t>()(k.mesh * 1000003ull ^ k.texture * 7919ull ^ k.flags ^
                                      reinterpret_cast<std::uintptr_t>(k.owner) * 31ull);
  }
};

// Detail of a tiled mesh: the coarsest level whose height error stays under this many pixels.
constexpr float kTileErrorPixels = 2.0f;
// Bits of BatchKey::flags. Each changes GL state or a uniform for a whole draw call, so meshes
// that differ in one cannot share a batch: a blended, double-sided material gives 1 | 4 = 5.
enum : std::uint8_t { kTransparent = 1, kUnlit = 2, kDoubleSided = 4, kMirrored = 8 };

// Copies drawn by one call, or a single tiled mesh. nearest is the smallest distance from the eye
// among its instances and decides the drawing order.
struct Batch {
  BatchKey key;
  const Mesh* mesh;
  const Texture* texture;
  std::vector<Instance> instances;
  float nearest = 0;
  const Item* item = nullptr;  // the renderer of a tiled mesh
};

// Distance from a point to a box (zero inside).
float DistanceToBox(Vector3 p, Vector3 lo, Vector3 hi) {
  // Per axis, the gap to the nearer face, or 0 between the faces. With a box from 0 to 10, p.x =
  // 12 gives max(max(-12, 0), 2) = 2 and p.x = 4 gives max(0, -6) = 0.
  const Vector3 d{Mathf::Max(Mathf::Max(lo.x - p.x, 0.0f), p.x - hi.x), Mathf::Max(Mathf::Max(lo.y - p.y, 0.0f), p.y - hi.y),
                  Mathf::Max(Mathf::Max(lo.z - p.z, 0.0f), p.z - hi.z)};
  return d.magnitude();
}

// A point is in view when -w <= x, y, z <= w in clip space. Each of the six inequalities is a sum
// or difference of matrix rows, which gives the planes in the space the matrix starts from: world
// space for a view-projection matrix.
std::vector<Plane> FrustumPlanes(const Matrix4x4& m) {
  std::vector<Plane> planes;
  const Vector4 r0 = m.GetRow(0), r1 = m.GetRow(1), r2 = m.GetRow(2), r3 = m.GetRow(3);
  for (const Vector4& p : {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2}) {
    const float len = Vector3{p.x, p.y, p.z}.magnitude();
    // Dividing d along with the normal turns the plane value into a true distance, which
    // SphereVisible compares with a radius. A plane without a direction is left out and so culls
    // nothing.
    if (len > 0) planes.push_back({Vector3{p.x, p.y, p.z} / len, p.w / len});
  }
  return planes;
}

// Rejects a sphere only when it lies wholly behind one plane. Near a corner of the frustum a
// sphere outside may still pass; that costs a draw but loses no picture.
bool SphereVisible(const std::vector<Plane>& planes, Vector3 c, float r) {
  for (const Plane& p : planes)
    if (Vector3::Dot(p.n, c) + p.d < -r) return false;
  return true;
}

void SetUniform(const GlShader& s, const char* name, const Vector3& v) { glUniform3f(s.Uniform(name), v.x, v.y, v.z); }
// Only r, g and b are sent. Uniforms that need a fourth value are set with glUniform4f by the
// caller.
void SetUniform(const GlShader& s, const char* name, const Color& c) { glUniform3f(s.Uniform(name), c.r, c.g, c.b); }
void SetUniform(const GlShader& s, const char* name, float f) { glUniform1f(s.Uniform(name), f); }
void SetUniform(const GlShader& s, const char* name, const Matrix4x4& m) {
  glUniformMatrix4fv(s.Uniform(name), 1, GL_FALSE, m.data());
}

// The active scene's sky wins over one in the persistent scene. Only enabled skies on active
// objects count, and the result is null when neither scene has one. This searches scene objects,
// so Render keeps the answer instead of asking every frame.
Sky* FindSky() {
  if (!Engine::HasCurrent()) return nullptr;
  Engine& engine = Engine::Current();
  auto hasSky = [](GameObject& g) {
    if (!g.activeInHierarchy()) return false;
    Sky* s = g.GetComponent<Sky>();
    return s && s->enabled();
  };
  GameObject* g = engine.activeScene().FindFirst(hasSky);
  if (!g) g = engine.persistentScene().FindFirst(hasSky);
  return g ? g->GetComponent<Sky>() : nullptr;
}

}  // namespace

// Everything that lives in the GL context, plus the scratch lists of a frame. Keeping it in one
// object lets ReleaseGpu drop it all at once and EnsureGpu start again from nothing.
struct RenderSystem::Gpu {
  GlShader mesh;
  GlShader terrain;
  GlShader water;
  GlShader sky;
  GlShader sprite;
  GlTexture detail;
  GLuint emptyVao = 0;
  GLuint instanceBuffer = 0;
  GLsizeiptr instanceCapacity = 0;
  GLuint spriteVao = 0;
  GLuint spriteBuffer = 0;
  GLsizeiptr spriteCapacity = 0;
  GlTexture white;

  // The GL copy of one mesh, keyed by Mesh::id. ibo stays 0 for meshes without indices, and that
  // is how Render chooses between indexed and plain drawing.
  struct GpuMesh {
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint ibo = 0;
    int vertices = 0;
    int indices = 0;
    // Weak, so that the cache never keeps a mesh alive; once it expires, Collect deletes the
    // buffers.
    std::weak_ptr<const Mesh> source;
    long long lastUsed = 0;
  };
  std::unordered_map<std::uint64_t, GpuMesh> meshes;
  struct GpuTexture {
    GlTexture texture;
    // The Texture::version last uploaded; a different number on the source makes TextureFor upload
    // again.
    std::uint64_t version = 0;
    std::weak_ptr<Texture> source;
    long long lastUsed = 0;
  };
  std::unordered_map<std::uint64_t, GpuTexture> textures;

  // Per-frame scratch, kept to reuse its memory.
  std::vector<Item> items;
  // Maps a key to its position in batches. Valid only while batches are being collected, because
  // the sort that follows moves them.
  std::unordered_map<BatchKey, size_t, BatchKeyHash> batchIndex;
  std::vector<Batch> batches;
  std::vector<SpriteVertex> sprites;
  std::vector<std::pair<float, int>> order;
  struct Range {
    int first, count;
  };
  // Index ranges of the visible tiles, refilled by each DrawTiles call.
  std::vector<Range> ranges;
  Ref<Sky> skyRef;
  const Scene* skyScene = nullptr;
  // Far enough back that the wait of 30 frames does not delay the first search: in frame 1 the
  // difference is 1001.
  long long skySearchFrame = -1000;
  long long frame = 0;
  int drawCalls = 0;

  ~Gpu() {
    // Without a context (torn down first) the driver has freed everything already.
    if (!SDL_GL_GetCurrentContext()) {
      mesh = GlShader();
      terrain = GlShader();
      water = GlShader();
      sky = GlShader();
      sprite = GlShader();
      detail = GlTexture();
      return;
    }
    for (auto& [id, m] : meshes) {
      glDeleteBuffers(1, &m.vbo);
      if (m.ibo) glDeleteBuffers(1, &m.ibo);
      glDeleteVertexArrays(1, &m.vao);
    }
    glDeleteBuffers(1, &instanceBuffer);
    glDeleteBuffers(1, &spriteBuffer);
    glDeleteVertexArrays(1, &spriteVao);
    glDeleteVertexArrays(1, &emptyVao);
  }

  // Compiles the five programs and makes the shared buffers and textures. Returns false with the
  // compiler's message at the first shader that fails; the caller then discards the whole object.
  // Mesh, terrain and water share one vertex shader and so one attribute layout, which lets a
  // mesh's vertex array serve all three.
  bool Build(std::string& error) {
    const std::string meshFs = std::string(shaders::kMeshFragmentHead) + shaders::kFogFunction + shaders::kMeshFragmentBody;
    const std::string terrainFs =
        std::string(shaders::kMeshFragmentHead) + shaders::kFogFunction + shaders::kTerrainFragmentBody;
    const std::string waterFs = std::string(shaders::kMeshFragmentHead) + shaders::kFogFunction + shaders::kWaterFragmentBody;
    const std::string spriteFs =
        std::string(shaders::kSpriteFragmentHead) + shaders::kFogFunction + shaders::kSpriteFragmentBody;
    if (!mesh.Build(shaders::kMeshVertex, meshFs.c_str(), error)) return false;
    if (!terrain.Build(shaders::kMeshVertex, terrainFs.c_str(), error)) return false;
    if (!water.Build(shaders::kMeshVertex, waterFs.c_str(), error)) return false;
    if (!sky.Build(shaders::kSkyVertex, shaders::kSkyFragment, error)) return false;
    if (!sprite.Build(shaders::kSpriteVertex, spriteFs.c_str(), error)) return false;
    glGenVertexArrays(1, &emptyVao);
    glGenBuffers(1, &instanceBuffer);
    glGenVertexArrays(1, &spriteVao);
    glGenBuffers(1, &spriteBuffer);
    // The sprite layout is recorded once. Later glBufferData calls replace the storage of the same
    // buffer object, so the vertex array stays valid as the buffer grows.
    glBindVertexArray(spriteVao);
    glBindBuffer(GL_ARRAY_BUFFER, spriteBuffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex), reinterpret_cast<void*>(offsetof(SpriteVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex), reinterpret_cast<void*>(offsetof(SpriteVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex), reinterpret_cast<void*>(offsetof(SpriteVertex, color)));
    glBindVertexArray(0);
    const std::uint8_t px[4] = {255, 255, 255, 255};
    // One white pixel stands in where a material has no texture, so the shaders can sample and
    // multiply without a special case.
    white.Upload(1, 1, px, GlTexture::Filter::Nearest, GlTexture::Wrap::Repeat);
    const std::vector<std::uint8_t> noise = DetailNoise::Rgba(256);
    detail.Upload(256, 256, noise.data(), GlTexture::Filter::Linear, GlTexture::Wrap::Repeat, true);
    return true;
  }

  // Uploads a mesh the first time its id is seen and afterwards only marks it as used. Vertices
  // changed later under the same id are not uploaded again. The pointer survives further
  // insertions into the map, but not the erasing of this entry.
  GpuMesh* MeshFor(const std::shared_ptr<const Mesh>& source) {
    auto it = meshes.find(source->id());
    if (it == meshes.end()) {
      GpuMesh m;
      m.source = source;
      m.vertices = source->vertexCount();
      glGenVertexArrays(1, &m.vao);
      glGenBuffers(1, &m.vbo);
      glBindVertexArray(m.vao);
      glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(source->vertices.size() * sizeof(MeshVertex)),
                   source->vertices.data(), GL_STATIC_DRAW);
      const GLsizei stride = sizeof(MeshVertex);
      glEnableVertexAttribArray(0);
      glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, position)));
      glEnableVertexAttribArray(1);
      glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
      glEnableVertexAttribArray(2);
      glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
      glEnableVertexAttribArray(3);
      glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, color)));
      // Locations 4 to 12 step once per instance: four for the model matrix, three for the normal
      // matrix, one each for colour and texture transform. Their pointers are set at draw time,
      // since each batch starts elsewhere in the instance buffer.
      for (GLuint a = 4; a <= 12; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
      }
      if (!source->indices.empty()) {
        m.indices = static_cast<int>(source->indices.size());
        glGenBuffers(1, &m.ibo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);  // kept by the vertex array
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(source->indices.size() * sizeof(std::uint32_t)),
                     source->indices.data(), GL_STATIC_DRAW);
      }
      // Unbinding keeps later element buffer binds from altering this mesh's vertex array.
      glBindVertexArray(0);
      it = meshes.emplace(source->id(), m).first;
    }
    it->second.lastUsed = frame;
    return &it->second;
  }

  // The GL copy of a texture, uploaded when it is new or its version has moved on; a null source
  // gives the white pixel. Filter and wrap mode are read only at upload.
  const GlTexture& TextureFor(const std::shared_ptr<Texture>& source) {
    if (!source) return white;
    GpuTexture& t = textures[source->id()];
    if (!t.texture.valid() || t.version != source->version()) {
      // GL wants the bottom row first; the texture keeps the top row first.
      const int w = source->width(), h = source->height();
      // Copies the rows in reverse order. In a 2 x 3 picture a row takes 8 bytes, so row 0 of the
      // copy starts at byte (3 - 1 - 0) * 8 = 16 of the source.
      std::vector<std::uint8_t> flipped(source->pixels().size());
      for (int y = 0; y < h; ++y)
        std::memcpy(&flipped[static_cast<size_t>(y) * w * 4], &source->pixels()[static_cast<size_t>(h - 1 - y) * w * 4],
                    static_cast<size_t>(w) * 4);
      t.texture.Upload(w, h, flipped.data(), source->smooth ? GlTexture::Filter::Linear : GlTexture::Filter::Nearest,
                       source->repeat ? GlTexture::Wrap::Repeat : GlTexture::Wrap::Clamp, source->smooth);
      t.version = source->version();
      t.source = source;
    }
    t.lastUsed = frame;
    return t.texture;
  }

  // Drops GPU copies of meshes and textures nobody holds any more (and, when short of memory,
  // those not drawn in the last frame).
  void Collect(bool unusedToo = false) {
    // Entries used in this frame or the one before are kept. In frame 100 the limit is 99, so with
    // unusedToo whatever was last used in frame 98 or earlier goes; it is uploaded again when next
    // gathered.
    const long long recent = frame - 1;
    for (auto it = meshes.begin(); it != meshes.end();) {
      if (it->second.source.expired() || (unusedToo && it->second.lastUsed < recent)) {
        glDeleteBuffers(1, &it->second.vbo);
        if (it->second.ibo) glDeleteBuffers(1, &it->second.ibo);
        glDeleteVertexArrays(1, &it->second.vao);
        it = meshes.erase(it);
      } else {
        ++it;
      }
    }
    for (auto it = textures.begin(); it != textures.end();)
      it = it->second.source.expired() || (unusedToo && it->second.lastUsed < recent) ? textures.erase(it)
                                                                                       : std::next(it);
  }

  // Counts the call in drawCalls, which feeds the frame's statistics. Empty draws are neither
  // issued nor counted, so callers can pass ranges that may be empty, as the sprite code does.
  void Draw(GLenum mode, GLint first, GLsizei count, GLsizei instances) {
    if (count <= 0 || instances <= 0) return;
    if (instances == 1)
      glDrawArrays(mode, first, count);
    else
      glDrawArraysInstanced(mode, first, count, instances);
    ++drawCalls;
  }
  // Draws the tiles of a tiled mesh that the frustum holds, each at the coarsest level whose
  // height error stays under kTileErrorPixels on the screen; tiles that follow each other in the
  // index buffer go in one call. Returns the triangles drawn.
  int DrawTiles(const Item& item, const std::vector<Plane>& planes, Vector3 eye, float pixelsPerUnit) {
    // The eye is brought into mesh space because tile bounds are kept there; the distance found is
    // scaled back to world units below.
    const Vector3 localEye = item.model.inverse().MultiplyPoint3x4(eye);
    ranges.clear();
    for (const MeshTile& tile : item.mesh->tiles) {
      if (tile.levels.empty()) continue;
      const Vector3 centre = item.model.MultiplyPoint3x4((tile.boundsMin + tile.boundsMax) * 0.5f);
      const float radius = (tile.boundsMax - tile.boundsMin).magnitude() * 0.5f * item.scale;
      if (!SphereVisible(planes, centre, radius)) continue;
      // The floor of 1 keeps the division by distance sensible when the eye is inside or very near
      // a tile's box.
      const float distance = Mathf::Max(DistanceToBox(localEye, tile.boundsMin, tile.boundsMax) * item.scale, 1.0f);
      // Level errors are in mesh units, so the scale goes into the pixel factor. An error of 0.5
      // at scale 2, with 600 pixels per unit and a distance of 300, covers 0.5 * 1200 / 300 = 2
      // pixels, just within the limit.
      const MeshTile::Level& chosen = tile.LevelFor(distance, pixelsPerUnit * item.scale, kTileErrorPixels);
      ranges.push_back({chosen.firstIndex, chosen.indexCount});
    }
    // Sorted by first index so that adjacent ranges become neighbours and can be joined.
    std::sort(ranges.begin(), ranges.end(), [](const Range& a, const Range& b) { return a.first < b.first; });
    int triangles = 0;
    for (size_t i = 0; i < ranges.size();) {
      // Joins ranges that touch: {0, 300}, {300, 120} and {600, 90} become {0, 420} and {600, 90},
      // two calls for 140 + 30 = 170 triangles.
      Range run = ranges[i++];
      while (i < ranges.size() && ranges[i].first == run.first + run.count) run.count += ranges[i++].count;
      DrawIndexed(run.first, run.count, 1);
      triangles += run.count / 3;
    }
    return triangles;
  }

  // Like Draw, for meshes with an index buffer. first counts indices, while GL takes bytes, hence
  // the factor of 4: index 300 starts at byte 1200. The caller must have bound the mesh's vertex
  // array, which carries the index buffer.
  void DrawIndexed(GLint first, GLsizei count, GLsizei instances) {
    if (count <= 0 || instances <= 0) return;
    const void* offset = reinterpret_cast<const void*>(static_cast<std::uintptr_t>(first) * sizeof(std::uint32_t));
    if (instances == 1)
      glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, offset);
    else
      glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, offset, instances);
    ++drawCalls;
  }
};

// Constructor and destructor are defined here, where Gpu is complete, as the owning pointer needs
// its full type to delete it.
RenderSystem::RenderSystem() = default;
RenderSystem::~RenderSystem() = default;

bool RenderSystem::ready() const { return gpu_ != nullptr; }

// Counts cached meshes and textures only; shaders, shared buffers and the white and detail
// textures are left out.
int RenderSystem::gpuResourceCount() const {
  return gpu_ ? static_cast<int>(gpu_->meshes.size() + gpu_->textures.size()) : 0;
}

// Going to the background may lose the context, so everything is released while paused. Resuming
// needs no work here, because the next Render builds it again.
void RenderSystem::PauseChanged(bool paused) {
  if (paused) ReleaseGpu();
}

void RenderSystem::ReleaseGpu() {
  // Without a current context there is nothing to delete: the Gpu knows to let go quietly.
  gpu_.reset();
  if (SDL_GL_GetCurrentContext())
    for (OverlayPass* pass : overlays_) pass->ReleaseGpu();
}

// Drops copies that recent frames did not use. Nothing happens without a context, since the
// deletes need one.
void RenderSystem::LowMemory() {
  if (gpu_ && SDL_GL_GetCurrentContext()) gpu_->Collect(/*unusedToo=*/true);
}

// Passes are drawn in the order they were added; null and duplicates are ignored. The list does
// not own them, so a pass must be removed before it is destroyed.
void RenderSystem::AddOverlayPass(OverlayPass* pass) {
  if (pass && std::find(overlays_.begin(), overlays_.end(), pass) == overlays_.end()) overlays_.push_back(pass);
}

void RenderSystem::RemoveOverlayPass(OverlayPass* pass) {
  overlays_.erase(std::remove(overlays_.begin(), overlays_.end(), pass), overlays_.end());
}

// Makes the GL objects on first use or after ReleaseGpu. A missing context is not a failure and is
// tried again at the next call, but a shader that does not build sets failed_, so the error is
// logged once and not every frame.
bool RenderSystem::EnsureGpu() {
  if (gpu_) return true;
  if (failed_ || !SDL_GL_GetCurrentContext()) return false;
  auto gpu = std::make_unique<Gpu>();
  std::string error;
  if (!gpu->Build(error)) {
    error_ = "renderer: " + error;
    Log::Error(error_);
    failed_ = true;
    return false;
  }
  // Stored only after a complete build, so ready() never reports a half-made renderer.
  gpu_ = std::move(gpu);
  return true;
}

// Draws one frame and fills stats_. Needs a current context; without one, or after a failed build,
// it returns with fresh statistics and draws neither cameras nor overlays. GL state is set again
// where each stage needs it, because the stages and the overlay passes change it.
void RenderSystem::Render() {
  stats_ = RenderStats{};
  if (!EnsureGpu()) return;
  Gpu& g = *gpu_;
  ++g.frame;
  g.drawCalls = 0;
  const int screenW = Screen::width(), screenH = Screen::height();

  // Light and sky for the frame.
  // The sky is looked up again when it goes away, when the scene changes, and now and then while
  // there is none.
  const Scene* scene = Engine::HasCurrent() ? &Engine::Current().activeScene() : nullptr;
  if (!g.skyRef || !g.skyRef->isActiveAndEnabled() || scene != g.skyScene) {
    // A search runs at once if a sky was held but has been disabled, or if the active scene
    // changed. With no sky at all it runs only after more than 30 frames, which limits the cost
    // for scenes without one.
    if (g.frame - g.skySearchFrame > 30 || g.skyRef.get() != nullptr || scene != g.skyScene) {
      g.skyRef = FindSky();
      g.skyScene = scene;
      g.skySearchFrame = g.frame;
    }
  }
  const Light* sun = Light::sun();
  // Directions here point towards the sun, while the light's own direction is that in which the
  // light travels, hence the minus sign. Without a sun a fixed direction, high and to one side, is
  // used.
  const Vector3 towardSun = sun ? -sun->direction().normalized() : Vector3{0.35f, 0.75f, 0.55f}.normalized();
  const Color sunColor = sun ? sun->color : Color{1.0f, 0.96f, 0.88f, 1};
  const float sunIntensity = sun ? sun->intensity : 1.0f;
  const RenderSettings& settings = RenderSettings::Current();
  // The look is computed even without a Sky component, because Skybox cameras and the water shader
  // still need sky colours.
  static const Sky defaultSky;
  const Sky* sky = g.skyRef && g.skyRef->isActiveAndEnabled() ? g.skyRef.get() : nullptr;
  const SkyLook look = SkyLook::Compute(sky ? *sky : defaultSky, towardSun, sunColor, sunIntensity);
  Color lightColor = look.lightColor;
  Vector3 lightDirection = look.lightDirection;
  Color ambient = look.ambient;
  // Without a sky the light comes straight from the sun and the ambient colour from the settings,
  // replacing the values derived from the default look.
  if (!sky) {
    lightColor = sunColor * sunIntensity;
    lightDirection = -towardSun;
    ambient = settings.ambientLight;
  }
  // -1 tells the shaders that fog is off; 0, 1 and 2 are the FogMode values.
  const float fogMode = settings.fog ? static_cast<float>(static_cast<int>(settings.fogMode)) : -1.0f;

  // Gather the renderers once.
  g.items.clear();
  MeshRenderer::ForEachLive([&](MeshRenderer& r) {
    const std::shared_ptr<const Mesh>& mesh = r.mesh();
    if (!mesh || mesh->vertices.empty()) return;
    const Transform& t = r.transform();
    const Matrix4x4& m = t.localToWorldMatrix();
    const Vector3 s = t.lossyScale();
    // The largest axis scale, so that the sphere still holds every vertex: scale (1, 3, 2) turns a
    // radius of 0.5 into 1.5.
    const float scale = Mathf::Max(Mathf::Abs(s.x), Mathf::Max(Mathf::Abs(s.y), Mathf::Abs(s.z)));
    // The determinant of the upper 3 x 3 part, negative when the pose mirrors. Scale (-1, 1, 1)
    // gives -1, while (-1, -1, 1) is only a rotation and gives +1.
    const float det3 = Vector3::Dot(Vector3::Cross(m.GetColumn(0).ToVector3(), m.GetColumn(1).ToVector3()),
                                    m.GetColumn(2).ToVector3());
    g.items.push_back(Item{&r, mesh.get(), m, m.MultiplyPoint3x4(mesh->boundsCenter()), mesh->boundingRadius() * scale,
                           scale, r.gameObject().layer(), det3 < 0});
    // Uploads happen here, before any camera sets up its state, since they bind vertex arrays and
    // buffers. The batch loop then only looks the copies up.
    g.MeshFor(mesh);
    (void)g.TextureFor(r.material().mainTexture);
  });

  // What no camera covers (left of the hangar's narrowed view) is black, not last frame's picture.
  std::vector<Camera*> cameras = Camera::allCameras();
  // glClear obeys the scissor box and the write masks, so both are opened before the whole window
  // is cleared.
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, screenW, screenH);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);

  for (Camera* camera : cameras) {
    const Rect pr = camera->pixelRect(screenW, screenH);
    // Both edges are rounded, and the size is their difference, so views that share an edge meet
    // exactly. In a window 101 wide split in half the edge at 50.5 becomes 51 for both: the left
    // view is 51 wide, the right one 50.
    const int vx = static_cast<int>(std::lround(pr.x)), vy = static_cast<int>(std::lround(pr.y));
    const int vw = static_cast<int>(std::lround(pr.xMax())) - vx, vh = static_cast<int>(std::lround(pr.yMax())) - vy;
    if (vw <= 0 || vh <= 0) continue;
    ++stats_.cameras;
    glViewport(vx, vy, vw, vh);
    glScissor(vx, vy, vw, vh);
    // Depth writes have to be on before the clears below, or glClear would leave the old depth in
    // place.
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

    const Matrix4x4 view = camera->worldToCameraMatrix();
    const Matrix4x4 proj = camera->projectionMatrix();
    const Matrix4x4 viewProj = proj * view;
    const Vector3 eye = camera->transform().position();

    switch (camera->clearFlags) {
      case CameraClearFlags::Skybox:
        // The colour is not cleared, as the sky is drawn over every pixel that solid meshes leave
        // open.
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
      case CameraClearFlags::SolidColor:
        glClearColor(camera->backgroundColor.r, camera->backgroundColor.g, camera->backgroundColor.b,
                     camera->backgroundColor.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
      case CameraClearFlags::Depth:
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
      case CameraClearFlags::Nothing:
        break;
    }

    // The sky after the solid meshes, on the far plane with the depth test: its costly clouds are
    // worked out only where nothing solid covers it. Blended meshes follow over it.
    auto drawSky = [&] {
      if (camera->clearFlags != CameraClearFlags::Skybox) return;
      glEnable(GL_DEPTH_TEST);
      // The sky lies at the same depth as the cleared buffer, so an ordinary less-than test would
      // reject it.
      glDepthFunc(GL_LEQUAL);
      glDisable(GL_BLEND);
      glDisable(GL_CULL_FACE);
      // The sky is tested against depth but leaves none, so later blended meshes and sprites are
      // compared with the solid meshes alone.
      glDepthMask(GL_FALSE);
      const GlShader& s = g.sky;
      s.Use();
      // Directions only: the sky does not move with the camera.
      const Matrix4x4 rotationOnly = proj * Matrix4x4::View(Vector3::zero(), camera->transform().rotation());
      SetUniform(s, "uInverseViewProjection", rotationOnly.inverse());
      SetUniform(s, "uCameraPosition", Vector3::zero());
      SetUniform(s, "uZenith", look.zenith);
      SetUniform(s, "uHorizon", look.horizon);
      SetUniform(s, "uGround", look.ground);
      SetUniform(s, "uSunGlow", look.sunGlow);
      SetUniform(s, "uSunDisc", look.sunDisc);
      SetUniform(s, "uTowardSun", towardSun);
      SetUniform(s, "uGlowExponent", look.glowExponent);
      glUniform4f(s.Uniform("uClouds"), look.cloudCoverage, look.cloudOpacity, look.cloudSoftness, look.cloudScale);
      SetUniform(s, "uCloudLit", look.cloudLit);
      SetUniform(s, "uCloudShade", look.cloudShade);
      // Wrapped at 10000 seconds, because a float loses fine steps as it grows and the clouds
      // would move in jerks.
      SetUniform(s, "uTime", static_cast<float>(std::fmod(Time::time(), 10000.0)));
      glUniform4f(s.Uniform("uFogHorizon"), settings.fogColor.r, settings.fogColor.g, settings.fogColor.b,
                  settings.fog ? 0.85f : 0.0f);
      // GL needs a vertex array bound even though this triangle reads no vertex attributes.
      glBindVertexArray(g.emptyVao);
      g.Draw(GL_TRIANGLES, 0, 3, 1);
      glDepthMask(GL_TRUE);
    };

    // Batches for this camera.
    const std::vector<Plane> planes = FrustumPlanes(viewProj);
    g.batches.clear();
    g.batchIndex.clear();
    for (const Item& item : g.items) {
      // The mask has one bit per layer: layer 3 is drawn when bit 8 is set.
      if (!(camera->cullingMask & (1 << (item.layer & 31)))) continue;
      if (!SphereVisible(planes, item.center, item.radius)) continue;
      const Material& mat = item.renderer->material();
      const bool tiled = !item.mesh->tiles.empty();
      // Colour and texture transform are missing from the key on purpose, being per instance. The
      // address of a tiled item serves as its owner and holds because items does not change until
      // the next frame.
      BatchKey key{item.mesh->id(), mat.mainTexture ? mat.mainTexture->id() : 0,
                   static_cast<std::uint8_t>((mat.transparent() ? kTransparent : 0) | (mat.unlit ? kUnlit : 0) |
                                             (mat.doubleSided ? kDoubleSided : 0) | (item.mirrored ? kMirrored : 0)),
                   tiled ? static_cast<const void*>(&item) : nullptr};
      auto [it, inserted] = g.batchIndex.emplace(key, g.batches.size());
      if (inserted) g.batches.push_back(Batch{key, item.mesh, mat.mainTexture.get(), {}, 1e30f, tiled ? &item : nullptr});
      // Taken only after the push_back above, which may move the whole vector.
      Batch& batch = g.batches[it->second];
      Instance in;
      std::memcpy(in.model, item.model.data(), sizeof in.model);
      const Vector3 c0 = item.model.GetColumn(0).ToVector3(), c1 = item.model.GetColumn(1).ToVector3(),
                    c2 = item.model.GetColumn(2).ToVector3();
      // Inverse transpose up to scale: the cofactor columns; the shader normalises.
      const Vector3 n0 = Vector3::Cross(c1, c2), n1 = Vector3::Cross(c2, c0), n2 = Vector3::Cross(c0, c1);
      // The cofactor matrix is the inverse transpose times the determinant, so a mirroring pose
      // would turn the normals inward. With scale (-1, 1, 1) the y column comes out as (0, -1, 0),
      // and the sign restores (0, 1, 0).
      const float sign = item.mirrored ? -1.0f : 1.0f;
      const float nm[9] = {n0.x * sign, n0.y * sign, n0.z * sign, n1.x * sign, n1.y * sign,
                           n1.z * sign, n2.x * sign, n2.y * sign, n2.z * sign};
      std::memcpy(in.normal, nm, sizeof nm);
      in.color[0] = mat.color.r;
      in.color[1] = mat.color.g;
      in.color[2] = mat.color.b;
      in.color[3] = mat.color.a;
      in.uv[0] = mat.mainTextureOffset.x;
      in.uv[1] = mat.mainTextureOffset.y;
      in.uv[2] = mat.mainTextureScale.x;
      in.uv[3] = mat.mainTextureScale.y;
      batch.instances.push_back(in);
      // The ground is the nearest thing under a flying camera, whatever the distance to its middle.
      batch.nearest = Mathf::Min(batch.nearest, tiled ? Mathf::Max((item.center - eye).magnitude() - item.radius, 0.0f)
                                                      : (item.center - eye).magnitude());
      stats_.instances++;
      // Tiled meshes are counted in DrawTiles instead, when the visible tiles and their levels are
      // known.
      if (!tiled) stats_.triangles += item.mesh->triangleCount();
    }
    // Solid first, front to back; blended after, back to front.
    std::stable_sort(g.batches.begin(), g.batches.end(), [](const Batch& a, const Batch& b) {
      const bool ta = a.key.flags & kTransparent, tb = b.key.flags & kTransparent;
      if (ta != tb) return !ta;
      return ta ? a.nearest > b.nearest : a.nearest < b.nearest;
    });

    size_t totalInstances = 0;
    for (const Batch& b : g.batches) totalInstances += b.instances.size();
    glBindBuffer(GL_ARRAY_BUFFER, g.instanceBuffer);
    const GLsizeiptr bytes = static_cast<GLsizeiptr>(totalInstances * sizeof(Instance));
    // At least doubling keeps a slowly growing scene from enlarging the buffer every frame: 10
    // instances take 1320 bytes, and an eleventh raises the capacity to 2640, not 1452. New
    // storage also means that GL need not wait for draws still reading the old data.
    if (bytes > g.instanceCapacity) {
      g.instanceCapacity = std::max<GLsizeiptr>(bytes, g.instanceCapacity * 2);
      glBufferData(GL_ARRAY_BUFFER, g.instanceCapacity, nullptr, GL_STREAM_DRAW);
    } else if (bytes > 0) {
      glBufferData(GL_ARRAY_BUFFER, g.instanceCapacity, nullptr, GL_STREAM_DRAW);  // orphan last frame's data
    }
    {
      GLintptr offset = 0;
      // Packed in sorted order without gaps; the draw loop walks the batches in the same order to
      // find each one's data, so no sorting may come after this.
      for (const Batch& b : g.batches) {
        const GLsizeiptr n = static_cast<GLsizeiptr>(b.instances.size() * sizeof(Instance));
        glBufferSubData(GL_ARRAY_BUFFER, offset, n, b.instances.data());
        offset += n;
      }
    }

    const float time = static_cast<float>(std::fmod(Time::time(), 10000.0));
    // Uniforms belong to a program, so the values common to the camera are set on all three. The
    // samplers read unit 0 for the material's texture and unit 1 for the detail noise.
    for (const GlShader* ms : {&g.mesh, &g.terrain, &g.water}) {
      ms->Use();
      SetUniform(*ms, "uViewProjection", viewProj);
      SetUniform(*ms, "uCameraPosition", eye);
      SetUniform(*ms, "uLightDirection", lightDirection.normalized());
      SetUniform(*ms, "uLightColor", lightColor);
      SetUniform(*ms, "uAmbient", ambient);
      glUniform4f(ms->Uniform("uFog"), fogMode, settings.fogDensity, settings.fogStartDistance, settings.fogEndDistance);
      SetUniform(*ms, "uFogColor", settings.fogColor);
      glUniform1i(ms->Uniform("uTexture"), 0);
      glUniform1i(ms->Uniform("uDetail"), 1);
    }
    SetUniform(g.water, "uSkyZenith", look.zenith);
    // Under fog the horizon that water reflects is shifted 60 percent towards the fog colour.
    SetUniform(g.water, "uSkyHorizon", settings.fog ? Color::Lerp(look.horizon, settings.fogColor, 0.6f) : look.horizon);
    g.detail.Bind(1);
    const GlShader* current = nullptr;
    // Screen pixels per unit of height at unit distance, for the detail of tiled meshes.
    const float pixelsPerUnit = vh * 0.5f / std::tan(camera->fieldOfView * 0.5f * Mathf::Deg2Rad);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    GLintptr offset = 0;
    bool skyDrawn = false;
    for (const Batch& b : g.batches) {
      const bool transparent = b.key.flags & kTransparent;
      // The first blended batch marks the end of the solid ones, so the sky goes in here. It
      // switches to its own program, and clearing current makes the next batch select its shader
      // again.
      if (transparent && !skyDrawn) {
        drawSky();
        skyDrawn = true;
        current = nullptr;
      }
      const GlShader& ms = b.mesh->surface == MeshSurface::Terrain ? g.terrain
                           : b.mesh->surface == MeshSurface::Water ? g.water
                                                                   : g.mesh;
      if (current != &ms) {
        ms.Use();
        current = &ms;
      }
      if (transparent) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // Blended surfaces are tested against depth but write none, so they do not hide whatever
        // is drawn after them.
        glDepthMask(GL_FALSE);
      } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
      }
      if (b.key.flags & kDoubleSided) {
        glDisable(GL_CULL_FACE);
      } else {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        // Meshes wind clockwise seen from the front; a mirroring scale turns that round.
        glFrontFace(b.key.flags & kMirrored ? GL_CCW : GL_CW);
      }
      SetUniform(ms, "uUnlit", (b.key.flags & kUnlit) ? 1.0f : 0.0f);
      if (b.mesh->surface == MeshSurface::Terrain) {
        // Heights of the palette in the world: the mesh's own, moved and scaled with its object.
        const float base = b.instances.front().model[13], up = b.instances.front().model[5];
        // Elements 13 and 5 of the model matrix are the y translation and the y scale. An object
        // at height 10 with scale 2 puts a shoreHeight of 1.5 at 10 + 1.5 * 2 = 13. The values
        // come from the batch's first instance.
        glUniform4f(ms.Uniform("uTerrain"), base + b.mesh->shoreHeight * up, base + b.mesh->snowHeight * up,
                    b.mesh->colorByHeight ? 1.0f : 0.0f, 0.0f);
      } else if (b.mesh->surface == MeshSurface::Water) {
        glUniform4f(ms.Uniform("uWater"), b.mesh->waveHeight, time, 0.0f, 0.0f);
      }
      auto gm = g.meshes.find(b.mesh->id());
      if (gm == g.meshes.end()) continue;
      glActiveTexture(GL_TEXTURE0);
      if (b.texture) {
        auto gt = g.textures.find(b.texture->id());
        glBindTexture(GL_TEXTURE_2D, gt != g.textures.end() ? gt->second.texture.id() : g.white.id());
      } else {
        glBindTexture(GL_TEXTURE_2D, g.white.id());
      }
      glBindVertexArray(gm->second.vao);
      // glVertexAttribPointer records the buffer bound at the time of the call, so the instance
      // buffer has to be bound before the pointers are set.
      glBindBuffer(GL_ARRAY_BUFFER, g.instanceBuffer);
      const GLsizei stride = sizeof(Instance);
      // OpenGL ES 3.0 has no first-instance argument for draws. Instead the pointers themselves
      // are moved to the batch's first instance, offset bytes into the buffer.
      auto at = [&](size_t floats) { return reinterpret_cast<void*>(offset + static_cast<GLintptr>(floats * sizeof(float))); };
      for (GLuint c = 0; c < 4; ++c) glVertexAttribPointer(4 + c, 4, GL_FLOAT, GL_FALSE, stride, at(c * 4));
      for (GLuint c = 0; c < 3; ++c) glVertexAttribPointer(8 + c, 3, GL_FLOAT, GL_FALSE, stride, at(16 + c * 3));
      glVertexAttribPointer(11, 4, GL_FLOAT, GL_FALSE, stride, at(25));
      glVertexAttribPointer(12, 4, GL_FLOAT, GL_FALSE, stride, at(29));
      const GLsizei count = static_cast<GLsizei>(b.instances.size());
      // A tiled batch holds exactly one instance, so its tiles can be drawn by several calls that
      // all read the same pose.
      if (b.item) {
        stats_.triangles += g.DrawTiles(*b.item, planes, eye, pixelsPerUnit);
      } else if (gm->second.ibo) {
        g.DrawIndexed(0, gm->second.indices, count);
      } else {
        g.Draw(GL_TRIANGLES, 0, gm->second.vertices, count);
      }
      offset += static_cast<GLintptr>(b.instances.size() * sizeof(Instance));
    }
    // Without blended batches the loop never reached the sky, so it is drawn now, still before the
    // sprites.
    if (!skyDrawn) drawSky();
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0);

    // Particles and lines: camera-facing quads built here.
    const Quaternion camRot = camera->transform().rotation();
    const Vector3 camRight = camRot * Vector3::right(), camUp = camRot * Vector3::up();
    g.sprites.clear();
    size_t additiveStart = 0;
    // Two walks put ordinary particles first and additive ones second. With the lines after them,
    // the buffer has three stretches, split at additiveStart and lineStart, and each needs only
    // one draw with its own blending.
    for (int pass = 0; pass < 2; ++pass) {
      if (pass == 1) additiveStart = g.sprites.size();
      ParticleSystem::ForEachLive([&](ParticleSystem& ps) {
        if (ps.additive != (pass == 1)) return;
        if (!(camera->cullingMask & (1 << (ps.gameObject().layer() & 31)))) return;
        const size_t first = g.sprites.size();
        g.order.clear();
        for (const ParticleSystem::Particle& p : ps.particles()) {
          const float life = Mathf::Clamp01(p.age / p.lifetime);
          const Vector3 pos = ps.WorldPosition(p);
          // Half the edge of the quad, as corners lie at pos plus or minus right and up. Size 2
          // with endSize 3 at half its life gives 2 * 2 * 0.5 = 2, a quad 4 units wide.
          const float size = p.size * Mathf::Lerp(1.0f, ps.endSize, life) * 0.5f;
          if (!SphereVisible(planes, pos, size * 4)) continue;
          Color c = p.color;
          if (ps.fadeOut) c.a *= 1 - life;
          Vector3 right = camRight * size, up = camUp * size;
          if (ps.velocityStretch > 0) {
            // Local particles keep their velocity in the object's space, so it is rotated into the
            // world before it is compared with the view direction.
            Vector3 v = ps.simulationSpace == ParticleSimulationSpace::World ? p.velocity
                                                                            : ps.transform().TransformDirection(p.velocity);
            const Vector3 axis = v.normalized();
            // At right angles to both the motion and the line of sight, so the stretched quad
            // shows its broad side to the eye. A particle at rest, or moving straight along the
            // line of sight, has no such direction and keeps the plain camera-facing quad.
            const Vector3 side = Vector3::Cross(axis, (pos - eye).normalized()).normalized();
            if (axis.sqrMagnitude() > 0 && side.sqrMagnitude() > 0) {
              // Half the added length: speed 10 with a stretch of 0.2 adds 1 at each end, 2 in
              // all, which is the way covered in 0.2 seconds.
              up = axis * (size + v.magnitude() * ps.velocityStretch * 0.5f);
              right = side * size;
            }
          }
          const SpriteVertex q[4] = {{pos - right - up, {0, 0}, c}, {pos + right - up, {1, 0}, c},
                                     {pos + right + up, {1, 1}, c}, {pos - right + up, {0, 1}, c}};
          for (int i : {0, 1, 2, 0, 2, 3}) g.sprites.push_back(q[i]);
          ++stats_.particles;
        }
        (void)first;
      });
    }
    const size_t lineStart = g.sprites.size();
    LineRenderer::ForEachLive([&](LineRenderer& lr) {
      if (!(camera->cullingMask & (1 << (lr.gameObject().layer() & 31)))) return;
      const std::vector<Vector3> pts = lr.WorldPositions();
      if (pts.size() < 2) return;
      float total = 0;
      // Width and colour run along the length of the line, not by point number, so the total is
      // needed before the first segment is built.
      for (size_t i = 1; i < pts.size(); ++i) total += Vector3::Distance(pts[i - 1], pts[i]);
      float along = 0;
      const Color tint = lr.material().color;
      for (size_t i = 1; i < pts.size(); ++i) {
        const Vector3 a = pts[i - 1], b = pts[i];
        const float seg = Vector3::Distance(a, b);
        // With segments of length 1 and 3 the first covers 0 to 0.25 and the second 0.25 to 1. A
        // line whose points all coincide would divide by zero, so it takes 0 and 1.
        const float t0 = total > 0 ? along / total : 0, t1 = total > 0 ? (along + seg) / total : 1;
        along += seg;
        const Vector3 side = Vector3::Cross(b - a, ((a + b) * 0.5f - eye)).normalized();
        // A segment without length, or one pointing straight at the eye, has no side direction and
        // is left out. along has already moved on, so the following segments keep their place.
        if (side.sqrMagnitude() == 0) continue;
        const Vector3 sa = side * (Mathf::Lerp(lr.startWidth, lr.endWidth, t0) * 0.5f);
        const Vector3 sb = side * (Mathf::Lerp(lr.startWidth, lr.endWidth, t1) * 0.5f);
        const Color ca = Color::Lerp(lr.startColor, lr.endColor, t0) * tint;
        const Color cb = Color::Lerp(lr.startColor, lr.endColor, t1) * tint;
        // All corners take the middle of the sprite, so nothing that depends on uv varies across a
        // line.
        const Vector2 mid{0.5f, 0.5f};
        const SpriteVertex q[4] = {{a - sa, mid, ca}, {b - sb, mid, cb}, {b + sb, mid, cb}, {a + sa, mid, ca}};
        for (int k : {0, 1, 2, 0, 2, 3}) g.sprites.push_back(q[k]);
      }
    });
    if (!g.sprites.empty()) {
      glBindBuffer(GL_ARRAY_BUFFER, g.spriteBuffer);
      const GLsizeiptr spriteBytes = static_cast<GLsizeiptr>(g.sprites.size() * sizeof(SpriteVertex));
      // Grows by at least doubling, like the instance buffer; the storage is then renewed for
      // every camera that has sprites.
      if (spriteBytes > g.spriteCapacity) g.spriteCapacity = std::max<GLsizeiptr>(spriteBytes, g.spriteCapacity * 2);
      glBufferData(GL_ARRAY_BUFFER, g.spriteCapacity, nullptr, GL_STREAM_DRAW);
      glBufferSubData(GL_ARRAY_BUFFER, 0, spriteBytes, g.sprites.data());
      const GlShader& ss = g.sprite;
      ss.Use();
      SetUniform(ss, "uViewProjection", viewProj);
      SetUniform(ss, "uCameraPosition", eye);
      glUniform4f(ss.Uniform("uFog"), fogMode, settings.fogDensity, settings.fogStartDistance, settings.fogEndDistance);
      SetUniform(ss, "uFogColor", settings.fogColor);
      glBindVertexArray(g.spriteVao);
      glEnable(GL_DEPTH_TEST);
      // Solid meshes hide sprites, but sprites write no depth and so do not cut holes into one
      // another.
      glDepthMask(GL_FALSE);
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      g.Draw(GL_TRIANGLES, 0, static_cast<GLsizei>(additiveStart), 1);
      // Additive blending only adds light, so the order of these particles does not matter.
      glBlendFunc(GL_SRC_ALPHA, GL_ONE);
      g.Draw(GL_TRIANGLES, static_cast<GLint>(additiveStart), static_cast<GLsizei>(lineStart - additiveStart), 1);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      g.Draw(GL_TRIANGLES, static_cast<GLint>(lineStart), static_cast<GLsizei>(g.sprites.size() - lineStart), 1);
      glDepthMask(GL_TRUE);
    }
  }
  glBindVertexArray(0);
  stats_.drawCalls = g.drawCalls;

  // Overlays over the whole window.
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, screenW, screenH);
  if (!overlays_.empty()) {
    // A copy, so a pass may add or remove passes while it draws without upsetting the loop.
    const std::vector<OverlayPass*> passes = overlays_;
    for (OverlayPass* pass : passes) {
      // Set again for every pass, as the one before may have left other state behind.
      glDisable(GL_DEPTH_TEST);
      glDisable(GL_CULL_FACE);
      glDepthMask(GL_FALSE);
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      pass->DrawOverlay(screenW, screenH);
    }
    glDepthMask(GL_TRUE);
  }
  // Unreferenced copies are looked for only every 300 frames; until then their GPU memory stays in
  // use.
  if (g.frame % 300 == 0) g.Collect();

  // Taken after the overlays, so the picture includes them. The path is cleared before saving, so
  // a failed attempt is logged once and not repeated in the next frame.
  if (!pendingShot_.empty()) {
    std::string path = std::move(pendingShot_);
    pendingShot_.clear();
    std::string error;
    if (SaveScreenshot(path, error))
      Log::Info("screenshot written to " + path);
    else
      Log::Error("screenshot: " + error);
  }
}

// Copies the current framebuffer, as wide and high as the window, with the top row first. Returns
// false and leaves the arguments untouched when nothing has been built or no context is current.
bool RenderSystem::ReadPixels(int& width, int& height, std::vector<unsigned char>& rgbaTopFirst) const {
  if (!gpu_ || !SDL_GL_GetCurrentContext()) return false;
  width = Screen::width();
  height = Screen::height();
  std::vector<unsigned char> raw(static_cast<size_t>(width) * height * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
  rgbaTopFirst.resize(raw.size());
  const size_t row = static_cast<size_t>(width) * 4;
  // GL delivers the bottom row first, so the rows are copied in reverse.
  for (int y = 0; y < height; ++y)
    std::memcpy(&rgbaTopFirst[static_cast<size_t>(y) * row], &raw[static_cast<size_t>(height - 1 - y) * row], row);
  // The window has no use for alpha; a picture with holes in it would only confuse viewers.
  for (size_t i = 3; i < rgbaTopFirst.size(); i += 4) rgbaTopFirst[i] = 255;
  return true;
}

// Reads the pixels back and writes them as a PNG. error is filled both when there is nothing to
// read and when the file cannot be written.
bool RenderSystem::SaveScreenshot(const std::string& path, std::string& error) const {
  int w = 0, h = 0;
  std::vector<unsigned char> pixels;
  if (!ReadPixels(w, h, pixels)) {
    error = "nothing has been drawn (no GL context)";
    return false;
  }
  return PngImage::Write(path, w, h, pixels.data(), error);
}

}  // namespace platform
