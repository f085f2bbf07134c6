// Bitmap fonts (.fnt text), every glyph looked up on its page once read.
#include "fuzz_input.h"
#include "platform/resources/bitmap_font.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  auto font = platform::BitmapFont::parse(as_text(data, size), "", &error);
  if (!font) return 0;
  // A glyph that names a page must find it in the page list.
  for (char32_t code = 0; code < 0x500; ++code) {
    if (const auto* glyph = font->glyph(code)) {
      volatile size_t length = font->pages().at(static_cast<size_t>(glyph->page)).size();
      (void)length;
    }
  }
  return 0;
}
