/* Preloaded into the game (LD_PRELOAD) by bench/compare_frame_rate.sh: counts buffer swaps, draw
 * calls and triangles, and after FRAME_COUNTER_SKIP frames measures FRAME_COUNTER_FRAMES frames,
 * then prints one line to stderr:
 *   frame-counter: fps 61.2 draws 143.0 triangles 51234.0 frames 600 rss_mb 97
 * (rss_mb: the process's peak resident memory so far, VmHWM).
 * The game links libGLESv2 and SDL2 directly, so their calls come through here first. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

typedef unsigned int GLenum;
typedef int GLint;
typedef int GLsizei;

/* The -1 means the settings are still unread; settings() replaces it at the first buffer swap. */
static long skip_frames = -1, measured_frames;
static long frames, draws, triangles;
static double start;
static int done;

/* Seconds on the monotonic clock, so a change of the system time during the run cannot distort the
   measured span. */
static double now(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec + t.tv_nsec * 1e-9;
}

/* Called at every swap, but returns early once skip_frames is zero or more, so the environment is
   normally read once. */
static void settings(void) {
  if (skip_frames >= 0) return;
  const char* s = getenv("FRAME_COUNTER_SKIP");
  const char* f = getenv("FRAME_COUNTER_FRAMES");
  skip_frames = s ? atol(s) : 300;
  measured_frames = f ? atol(f) : 600;
}

/* Triangles in one instance: 7 vertices give 2 as GL_TRIANGLES and 5 as a strip or fan. Points and
   lines give 0, though note_draw still counts the call. */
static long primitives(GLenum mode, GLsizei count) {
  switch (mode) {
    case 0x0004: return count / 3;                 /* GL_TRIANGLES */
    case 0x0005: case 0x0006: return count > 2 ? count - 2 : 0; /* strip, fan */
    default: return 0;
  }
}

/* Gives -1 when the status file cannot be opened or has no VmHWM line. Division drops the
   remainder: 99999 kB reports as 97. */
static long peak_rss_mb(void) {
  FILE* f = fopen("/proc/self/status", "r");
  if (!f) return -1;
  char line[256];
  long kb = -1;
  while (fgets(line, sizeof line, f))
    if (sscanf(line, "VmHWM: %ld kB", &kb) == 1) break;
  fclose(f);
  return kb < 0 ? -1 : kb / 1024;
}

static int counting(void) { return frames >= skip_frames && !done; }

/* A 4-vertex strip drawn with 10 instances adds one draw and 20 triangles. */
static void note_draw(GLenum mode, GLsizei count, GLsizei instances) {
  if (!counting()) return;
  ++draws;
  triangles += primitives(mode, count) * instances;
}

typedef void (*DrawArrays)(GLenum, GLint, GLsizei);
typedef void (*DrawArraysInstanced)(GLenum, GLint, GLsizei, GLsizei);
typedef void (*DrawElements)(GLenum, GLsizei, GLenum, const void*);
typedef void (*DrawElementsInstanced)(GLenum, GLsizei, GLenum, const void*, GLsizei);
typedef void (*SwapWindow)(void*);

/* RTLD_NEXT finds the definition after this library in the search order; an ordinary lookup could
   return the wrapper itself and recurse forever. The static pointer keeps the result for later
   calls. */
#define REAL(name, type) \
  static type real_##name; \
  if (!real_##name) real_##name = (type)dlsym(RTLD_NEXT, #name)

void glDrawArrays(GLenum mode, GLint first, GLsizei count) {
  REAL(glDrawArrays, DrawArrays);
  note_draw(mode, count, 1);
  real_glDrawArrays(mode, first, count);
}

void glDrawArraysInstanced(GLenum mode, GLint first, GLsizei count, GLsizei instances) {
  REAL(glDrawArraysInstanced, DrawArraysInstanced);
  note_draw(mode, count, instances);
  real_glDrawArraysInstanced(mode, first, count, instances);
}

void glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
  REAL(glDrawElements, DrawElements);
  note_draw(mode, count, 1);
  real_glDrawElements(mode, count, type, indices);
}

void glDrawElementsInstanced(GLenum mode, GLsizei count, GLenum type, const void* indices, GLsizei instances) {
  REAL(glDrawElementsInstanced, DrawElementsInstanced);
  note_draw(mode, count, instances);
  real_glDrawElementsInstanced(mode, count, type, indices, instances);
}

void SDL_GL_SwapWindow(void* window) {
  REAL(SDL_GL_SwapWindow, SwapWindow);
  settings();
  real_SDL_GL_SwapWindow(window);
  ++frames;
  /* The clock is read after the real swap returns, here and at the end, so the span holds whole
     frames. */
  if (frames == skip_frames) start = now();
  /* With the defaults this is reached at swap 900, 600 frames after the start. */
  if (!done && frames == skip_frames + measured_frames) {
    const double seconds = now() - start;
    fprintf(stderr, "frame-counter: fps %.1f draws %.1f triangles %.1f frames %ld rss_mb %ld\n",
            measured_frames / seconds, (double)draws / measured_frames, (double)triangles / measured_frames,
            measured_frames, peak_rss_mb());
    done = 1;
  }
}
