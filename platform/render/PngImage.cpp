/*
 * Moves RGBA8 pictures between PNG data and memory through libpng's simplified API. Read and
 * Decode differ only in where the bytes come from: each starts a zeroed png_image and hands it,
 * with the result of that start, to FinishRead, which sizes the buffer and decodes. Write runs the
 * other way in a single call.
 */
#include "platform/render/PngImage.h"

#include <png.h>

#include <cstring>

namespace platform {

namespace {

// Finishes a read begun from a file or from memory: the pixels as RGBA, or the library's message.
bool FinishRead(png_image& image, bool begun, const std::string& name, PngImage& out, std::string& error) {
  if (!begun) {
    error = name + ": " + image.message;
    return false;
  }
  // The format must be set before PNG_IMAGE_SIZE, which takes the bytes per pixel from it: a 3 x 2
  // picture needs 3 * 2 * 4 = 24 bytes, even if the file holds greyscale.
  image.format = PNG_FORMAT_RGBA;
  std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    error = name + ": " + image.message;
    png_image_free(&image);
    return false;
  }
  // out changes only after decoding has succeeded, so a failed read leaves the caller's picture as
  // it was.
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.rgba = std::move(pixels);
  return true;
}

}  // namespace

bool PngImage::Read(const std::string& path, PngImage& out, std::string& error) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  const bool begun = png_image_begin_read_from_file(&image, path.c_str()) != 0;
  return FinishRead(image, begun, path, out, error);
}

bool PngImage::Decode(const std::vector<std::uint8_t>& bytes, const std::string& name, PngImage& out,
                      std::string& error) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  const bool begun = png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) != 0;
  return FinishRead(image, begun, name, out, error);
}

bool PngImage::Write(const std::string& path, int width, int height, const std::uint8_t* rgbaTopFirst,
                     std::string& error) {
  if (width <= 0 || height <= 0 || !rgbaTopFirst) {
    error = path + ": no picture to write";
    return false;
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGBA;
  // Stride 0 tells libpng that the rows are packed without gaps.
  if (!png_image_write_to_file(&image, path.c_str(), 0, rgbaTopFirst, 0, nullptr)) {
    error = path + ": " + image.message;
    return false;
  }
  return true;
}

}  // namespace platform
