/*
 * Reads text descriptions of bitmap fonts and answers glyph and kerning lookups. load() resolves
 * the file name, looks in a shared cache and otherwise hands the text to parse(), which runs a
 * BitmapFontParser over it. The parser splits a line into a tag and fields, checks the numbers and
 * fills the font; the common line must come before page and char lines, because those are checked
 * against its page count and sizes. A font is handed out only as const and only when the whole
 * text passed.
 */
#include "platform/resources/bitmap_font.h"

#include <charconv>
#include <mutex>

#include "platform/base/log.h"
#include "platform/resources/file_utils.h"

namespace platform {
namespace {

using Fields = std::map<std::string, std::string, std::less<>>;

// Splits `tag key=value key="quoted value" ...`; false on an unclosed quote.
bool splitLine(std::string_view line, std::string* tag, Fields* fields) {
  // The line "char id=65 x=2" gives the tag "char" and the fields id = "65" and x = "2". A key
  // without an equals sign gets an empty value, and a repeated key keeps its last one. A carriage
  // return counts as space, so values in files with CRLF line ends come out the same.
  size_t i = 0;
  auto skipSpace = [&] { while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i; };
  skipSpace();
  size_t start = i;
  while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
  *tag = std::string(line.substr(start, i - start));
  for (skipSpace(); i < line.size(); skipSpace()) {
    size_t key_start = i;
    while (i < line.size() && line[i] != '=' && line[i] != ' ') ++i;
    std::string key(line.substr(key_start, i - key_start));
    std::string value;
    if (i < line.size() && line[i] == '=') {
      ++i;
      if (i < line.size() && line[i] == '"') {
        size_t close = line.find('"', i + 1);
        if (close == std::string_view::npos) return false;
        value = std::string(line.substr(i + 1, close - i - 1));
        i = close + 1;
      } else {
        size_t value_start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        value = std::string(line.substr(value_start, i - value_start));
      }
    }
    (*fields)[key] = value;
  }
  return true;
}

}  // namespace

// Builds a font line by line; the first problem found is kept as the error.
class BitmapFontParser {
 public:
  explicit BitmapFontParser(std::string folder) : folder_(std::move(folder)), font_(new BitmapFont) {}

  std::shared_ptr<const BitmapFont> run(std::string_view text, std::string* error) {
    size_t line_start = 0;
    while (line_start < text.size() && error_.empty()) {
      size_t end = text.find('\n', line_start);
      if (end == std::string_view::npos) end = text.size();
      ++line_;
      parseLine(text.substr(line_start, end - line_start));
      // When the last line has no newline, end is the text size, so this steps past it and ends
      // the loop.
      line_start = end + 1;
    }
    if (error_.empty()) check();
    if (!error_.empty()) {
      if (error) *error = error_;
      return nullptr;
    }
    return std::shared_ptr<const BitmapFont>(font_.release());
  }

 private:
  void fail(const std::string& why) {
    // The first reason wins: a missing lineHeight reads as 0 and then also trips the test for
    // impossible values, yet the message stays "missing lineHeight".
    if (error_.empty()) error_ = "line " + std::to_string(line_) + ": " + why;
  }

  // An absent optional field gives 0, but a malformed one fails even when optional. Failing does
  // not stop the caller, which goes on with the returned value until it looks at error_.
  int number(const Fields& fields, const char* key, bool required = true) {
    auto found = fields.find(key);
    if (found == fields.end()) {
      if (required) fail(std::string("missing ") + key);
      return 0;
    }
    int value = 0;
    const std::string& text = found->second;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "12px" stops at the p and an empty value has no digits, so
    // both fail.
    if (ec != std::errc() || end != text.data() + text.size()) fail(std::string("bad number for ") + key);
    return value;
  }

  void parseLine(std::string_view line) {
    std::string tag;
    Fields fields;
    if (!splitLine(line, &tag, &fields)) return fail("unclosed quote");
    if (tag == "info") {
      font_->face_ = fields["face"];
      font_->size_ = number(fields, "size", false);
    } else if (tag == "common") {
      // A later common would reset the pages under glyphs already checked against them.
      if (common_seen_) return fail("a second common line");
      common_seen_ = true;
      font_->line_height_ = number(fields, "lineHeight");
      font_->base_ = number(fields, "base");
      font_->scale_w_ = number(fields, "scaleW");
      font_->scale_h_ = number(fields, "scaleH");
      page_count_ = number(fields, "pages");
      if (font_->line_height_ <= 0 || font_->scale_w_ <= 0 || font_->scale_h_ <= 0 || page_count_ <= 0 ||
          page_count_ > 64)
        return fail("impossible common values");
      // Empty names mark pages not yet described; check() looks for them at the end.
      font_->pages_.assign(static_cast<size_t>(page_count_), {});
    } else if (tag == "page") {
      parsePage(fields);
    } else if (tag == "char") {
      parseChar(fields);
    } else if (tag == "kerning") {
      int first = number(fields, "first"), second = number(fields, "second"), amount = number(fields, "amount");
      font_->kerning_[{static_cast<char32_t>(first), static_cast<char32_t>(second)}] = amount;
    } else if (tag == "chars") {
      expected_chars_ = number(fields, "count", false);
    } else if (!tag.empty() && tag != "kernings") {
      fail("unknown line \"" + tag + "\"");
    }
  }

  void parsePage(Fields& fields) {
    if (!common_seen_) return fail("page before common");
    int id = number(fields, "id");
    // A missing field is created empty here, so the test for an empty name catches both cases.
    const std::string& file = fields["file"];
    if (id < 0 || id >= page_count_) return fail("page id out of range");
    if (file.empty()) return fail("page without a file");
    font_->pages_[static_cast<size_t>(id)] = folder_ + file;
  }

  // Adds one glyph; a later line with the same id replaces it. On a page 256 wide, a glyph at x =
  // 250 may be at most 6 wide.
  void parseChar(const Fields& fields) {
    if (!common_seen_) return fail("char before common");
    BitmapGlyph g;
    int id = number(fields, "id");
    g.x = number(fields, "x");
    g.y = number(fields, "y");
    GlyphMetrics& m = g.metrics;
    m.width = number(fields, "width");
    m.height = number(fields, "height");
    m.xoffset = number(fields, "xoffset");
    m.yoffset = number(fields, "yoffset");
    m.xadvance = number(fields, "xadvance");
    g.page = number(fields, "page", false);
    // A missing or bad number came back as 0 or a partial value, so stop before it is stored in a
    // glyph.
    if (!error_.empty()) return;
    if (id < 0 || id > 0x10FFFF) return fail("char id out of range");
    if (g.page < 0 || g.page >= page_count_) return fail("char on a page that does not exist");
    // Differences, not sums: a huge x must not wrap round into the page.
    if (g.x < 0 || g.y < 0 || m.width < 0 || m.height < 0 || m.width > font_->scale_w_ - g.x ||
        m.height > font_->scale_h_ - g.y)
      return fail("char " + std::to_string(id) + " lies outside its page");
    font_->glyphs_[static_cast<char32_t>(id)] = g;
  }

  // Holds the tests that need the whole text; their messages carry the number of the last line
  // read.
  void check() {
    if (!common_seen_) return fail("no common line");
    for (const auto& page : font_->pages_)
      if (page.empty()) return fail("a page is missing");
    // Without a count expected_chars_ stays 0 and this test is skipped; more glyphs than promised
    // are accepted.
    if (expected_chars_ > 0 && font_->glyphs_.size() < static_cast<size_t>(expected_chars_))
      return fail("only " + std::to_string(font_->glyphs_.size()) + " of " + std::to_string(expected_chars_) +
                  " chars: the file is cut short");
  }

  std::string folder_;
  std::unique_ptr<BitmapFont> font_;
  std::string error_;
  int line_ = 0;
  bool common_seen_ = false;
  int page_count_ = 0;
  int expected_chars_ = 0;
};

std::shared_ptr<const BitmapFont> BitmapFont::parse(std::string_view text, const std::string& folder,
                                                    std::string* error) {
  return BitmapFontParser(folder).run(text, error);
}

std::shared_ptr<const BitmapFont> BitmapFont::load(const std::string& file) {
  static std::mutex mutex;
  // Keyed by full path, so different names for one file share a font. Entries stay for the life of
  // the process; failures are not stored, so a later call tries again.
  static std::map<std::string, std::shared_ptr<const BitmapFont>> cache;
  std::string path = FileUtils::instance().fullPathFor(file);
  if (path.empty()) {
    log("font: no such font \"%s\"", file.c_str());
    return nullptr;
  }
  // Held through reading and parsing, so threads asking for the same font at once parse it a
  // single time.
  std::lock_guard<std::mutex> hold(mutex);
  if (auto found = cache.find(path); found != cache.end()) return found->second;
  auto text = FileUtils::instance().readString(path);
  std::string error = text ? "" : "cannot read the file";
  // The folder keeps its slash, since page names are simply appended: "fonts/a.fnt" gives
  // "fonts/". Without a slash rfind gives npos, npos + 1 wraps to 0 and the folder is empty.
  auto font = text ? parse(*text, path.substr(0, path.rfind('/') + 1), &error) : nullptr;
  if (!font) {
    log("font: cannot load \"%s\": %s", file.c_str(), error.c_str());
    return nullptr;
  }
  return cache[path] = font;
}

// The pointer leads into the font's own table, so the caller must keep the font alive while using
// it; metrics() passes on the same kind of pointer.
const BitmapGlyph* BitmapFont::glyph(char32_t code) const {
  auto found = glyphs_.find(code);
  return found == glyphs_.end() ? nullptr : &found->second;
}

const GlyphMetrics* BitmapFont::metrics(char32_t code) const {
  const BitmapGlyph* found = glyph(code);
  return found ? &found->metrics : nullptr;
}

// Order matters: the pair (A, V) is looked up apart from (V, A), and a pair without an entry gives
// 0.
int BitmapFont::kerning(char32_t first, char32_t second) const {
  auto found = kerning_.find({first, second});
  return found == kerning_.end() ? 0 : found->second;
}

}  // namespace platform
