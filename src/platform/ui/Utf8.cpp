/*
 * Decodes UTF-8 strictly, one sequence at a time, and carries on after bad input.
 */
#include "platform/ui/Utf8.h"

namespace blz {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The length of the sequence a lead byte starts and its payload bits; 0 for a bad lead.
int sequenceLength(unsigned char lead, char32_t& bits) {
  if (lead < 0x80) return bits = lead, 1;
  if ((lead & 0xE0) == 0xC0) return bits = lead & 0x1F, 2;
  if ((lead & 0xF0) == 0xE0) return bits = lead & 0x0F, 3;
  if ((lead & 0xF8) == 0xF0) return bits = lead & 0x07, 4;
  return 0;
}

bool acceptable(char32_t cp, int length) {
  // Indexed by sequence length, this rejects overlong forms: C0 80 decodes to 0, below the 0x80
  // that two bytes must reach. Surrogates are refused too.
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  return cp >= kSmallest[length] && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
  std::u32string out;
  // Enough for the longest result, as each code point uses at least one byte.
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    char32_t cp = 0;
    const int length = sequenceLength(static_cast<unsigned char>(text[i]), cp);
    bool valid = length > 0 && i + length <= text.size();
    for (int k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      valid = (next & 0xC0) == 0x80;
      cp = (cp << 6) | (next & 0x3F);
    }
    if (valid && acceptable(cp, length)) {
      out.push_back(cp);
      i += length;
    } else {
      out.push_back(kReplacement);
      // Skips one byte only, so the next is tried as a lead: a text ending in E2 82 yields two
      // replacements.
      ++i;
    }
  }
  return out;
}

}  // namespace blz
