/*
 * Converts between PNG or WebP files in memory and premultiplied RGBA pixels. decodeImage picks a
 * decoder by the leading bytes, and premultiplyAlpha then runs once over what it returns.
 * encodePng goes the other way on a copy, dividing alpha back out, so the caller's image keeps its
 * pixels. A failure comes back as an empty optional with the reason in the error string.
 */
#include "platform/resources/image.h"

#include <png.h>
#include <webp/decode.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace platform {
namespace {

// Larger than any texture the game draws; a header that claims more is
// damage, and trusting it would ask for gigabytes.
constexpr unsigned kMaxSide = 8192;

bool tooLarge(unsigned width, unsigned height, std::string& error) {
  if (width <= kMaxSide && height <= kMaxSide) return false;
  error = "picture too large (" + std::to_string(width) + " x " + std::to_string(height) + ")";
  return true;
}

bool looksLikePng(const std::vector<uint8_t>& f) {
  static const uint8_t magic[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  return f.size() >= 8 && std::memcmp(f.data(), magic, 8) == 0;
}

bool looksLikeWebp(const std::vector<uint8_t>& f) {
  // Bytes 4 to 7 are skipped because they hold the RIFF length, which differs from file to file.
  // The size test comes first so that no comparison reads past a short file.
  return f.size() >= 12 && std::memcmp(f.data(), "RIFF", 4) == 0 &&
         std::memcmp(f.data() + 8, "WEBP", 4) == 0;
}

std::optional<Image> decodePng(const std::vector<uint8_t>& file, std::string& error) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, file.data(), file.size())) {
    error = std::string("bad PNG: ") + png.message;
    return std::nullopt;
  }
  // Only the header has been read so far, so a refusal costs no pixel memory. The read state must
  // be freed here because png_image_finish_read is not reached.
  if (tooLarge(png.width, png.height, error)) {
    png_image_free(&png);
    return std::nullopt;
  }
  // Asking for RGBA makes libpng expand palette, grey and 16-bit pictures to four 8-bit channels.
  png.format = PNG_FORMAT_RGBA;
  Image image;
  image.width = int(png.width);
  image.height = int(png.height);
  image.pixels.resize(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
    error = std::string("bad PNG: ") + png.message;
    png_image_free(&png);
    return std::nullopt;
  }
  return image;
}

std::optional<Image> decodeWebp(const std::vector<uint8_t>& file, std::string& error) {
  int w = 0, h = 0;
  // When the header cannot be read the size test is passed over, and the decode below reports the
  // failure.
  if (WebPGetInfo(file.data(), file.size(), &w, &h) && tooLarge(unsigned(w), unsigned(h), error))
    return std::nullopt;
  uint8_t* rgba = WebPDecodeRGBA(file.data(), file.size(), &w, &h);
  if (!rgba) {
    error = "bad WebP data";
    return std::nullopt;
  }
  Image image;
  image.width = w;
  image.height = h;
  // The pixels are copied because the buffer belongs to libwebp and must go back through WebPFree.
  image.pixels.assign(rgba, rgba + size_t(w) * h * 4);
  WebPFree(rgba);
  return image;
}

}  // namespace

void premultiplyAlpha(std::vector<uint8_t>& rgba) {
  // The bound leaves an incomplete last group of bytes untouched and copes with an empty vector.
  for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
    unsigned a = rgba[i + 3];
    if (a == 255) continue;  // most texels of a sheet: nothing to do
    for (int c = 0; c < 3; ++c) {
      // round(v / 255) without a division: exact for every v = c * a.
      unsigned t = rgba[i + c] * a + 128;
      // Colour 200 at alpha 128: t is 25600 + 128 = 25728, t >> 8 is 100, and (25728 + 100) >> 8
      // is 100, the rounded value of 25600 / 255.
      rgba[i + c] = uint8_t((t + (t >> 8)) >> 8);
    }
  }
}

std::optional<Image> decodeImage(const std::vector<uint8_t>& file, std::string& error) {
  std::optional<Image> image;
  if (looksLikePng(file)) {
    image = decodePng(file, error);
  } else if (looksLikeWebp(file)) {
    image = decodeWebp(file, error);
  } else {
    error = "not a PNG or WebP image";
  }
  if (image) premultiplyAlpha(image->pixels);
  return image;
}

std::optional<std::vector<uint8_t>> encodePng(const Image& image, std::string& error) {
  std::vector<uint8_t> straight = image.pixels;
  for (size_t i = 0; i + 3 < straight.size(); i += 4) {
    unsigned a = straight[i + 3];
    // At alpha 0 there is no colour to recover, and the division below would be by zero.
    if (a == 0) continue;
    // Adding a / 2 rounds to nearest: 100 at alpha 128 gives (25500 + 64) / 128 = 199. A colour of
    // 200 premultiplies to that same 100, so a round trip can lose a little. The cap matters only
    // for a colour greater than its alpha.
    for (int c = 0; c < 3; ++c)
      straight[i + c] = uint8_t(std::min(255u, (straight[i + c] * 255 + a / 2) / a));
  }
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = png_uint_32(image.width);
  png.height = png_uint_32(image.height);
  png.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  // Without a buffer this call only reports the size needed; the second call writes the bytes.
  if (!png_image_write_to_memory(&png, nullptr, &size, 0, straight.data(), 0, nullptr)) {
    error = std::string("PNG encoding failed: ") + png.message;
    return std::nullopt;
  }
  std::vector<uint8_t> out(size);
  if (!png_image_write_to_memory(&png, out.data(), &size, 0, straight.data(), 0, nullptr)) {
    error = std::string("PNG encoding failed: ") + png.message;
    return std::nullopt;
  }
  out.resize(size);
  return out;
}

}  // namespace platform
