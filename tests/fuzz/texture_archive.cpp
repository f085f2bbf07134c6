// Protected texture archives under the shipped key, and the image inside.
#include "build_settings.h"
#include "fuzz_input.h"
#include "platform/resources/image.h"
#include "platform/resources/texture_archive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> archive(data, data + size);
  const platform::TextureKey key{build_settings::texture_key[0], build_settings::texture_key[1],
                                 build_settings::texture_key[2], build_settings::texture_key[3]};
  std::string error;
  // Image decoding is reached only when the archive opens; a refused one leaves `file` empty. The
  // decoded image is dropped, as the target looks for crashes and not for a particular result.
  if (auto file = platform::decodeTextureArchive(archive, key, error)) platform::decodeImage(*file, error);
  return 0;
}
