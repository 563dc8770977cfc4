#include "text/text.h"

#include <algorithm>

namespace parlemo::text {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kCaseDistance = U'a' - U'A';

bool isContinuation(char byte) { return (byte & 0xC0) == 0x80; }

// Takes the first character off `text`, which is not empty.
char32_t takeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;

  const size_t following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  if (lead < 0xC0 || lead > 0xF4 || text.size() < following) return kReplacement;
  char32_t character = lead & (0x3F >> following);
  for (const char byte : text.substr(0, following)) {
    if (!isContinuation(byte)) return kReplacement;
    character = character << 6 | (byte & 0x3F);
  }

  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
  if (character < kSmallest[following] || character > 0x10FFFF || surrogate) return kReplacement;
  text.remove_prefix(following);
  return character;
}

void append(std::string& text, char32_t character) {
  constexpr char32_t kLead[] = {0, 0xC0, 0xE0, 0xF0};
  const int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
  text += static_cast<char>(kLead[following] | character >> 6 * following);
  for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
}

size_t byteOffset(std::string_view text, int position) {
  size_t offset = 0;
  for (; position > 0 && offset < text.size(); --position) {
    ++offset;
    while (offset < text.size() && isContinuation(text[offset])) ++offset;
  }
  return offset;
}

std::string mapCharacters(std::string_view text, char32_t (*map)(char32_t)) {
  std::string result;
  while (!text.empty()) append(result, map(takeCharacter(text)));
  return result;
}

bool isCapital(char32_t c) { return (c >= U'A' && c <= U'Z') || (c >= U'À' && c <= U'Þ' && c != U'×'); }

}  // namespace

std::u32string decode(std::string_view text) {
  std::u32string result;
  while (!text.empty()) result += takeCharacter(text);
  return result;
}

std::string encode(std::u32string_view characters) {
  std::string result;
  for (const char32_t character : characters) append(result, character);
  return result;
}

std::string encode(char32_t character) { return encode({&character, 1}); }

bool isValid(std::string_view text) { return encode(decode(text)) == text; }

int length(std::string_view text) {
  return static_cast<int>(std::ranges::count_if(text, [](char byte) { return !isContinuation(byte); }));
}

std::string left(std::string_view text, int count) {
  return std::string(text.substr(0, byteOffset(text, count)));
}

std::string right(std::string_view text, int count) { return dropLeft(text, length(text) - count); }

std::string mid(std::string_view text, int position, int count) {
  return left(text.substr(byteOffset(text, position)), count);
}

std::string dropLeft(std::string_view text, int count) {
  return std::string(text.substr(byteOffset(text, count)));
}

std::string dropRight(std::string_view text, int count) { return left(text, length(text) - count); }

std::vector<std::string> characters(std::string_view text) {
  std::vector<std::string> result;
  while (!text.empty()) result.push_back(encode(takeCharacter(text)));
  return result;
}

bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
  std::vector<std::string> fields;
  for (size_t end = 0; !separator.empty() && (end = text.find(separator)) != std::string_view::npos;) {
    fields.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  fields.emplace_back(text);
  return fields;
}

std::vector<std::string> lines(std::string_view text) {
  auto result = split(text, "\n");
  if (result.back().empty()) result.pop_back();
  return result;
}

std::string join(std::span<const std::string> fields, std::string_view separator) {
  std::string result;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) result += separator;
    result += fields[i];
  }
  return result;
}

std::string trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
  return join(split(text, from), to);
}

char32_t lowercase(char32_t character) {
  if (character == U'Œ') return U'œ';
  if (character == U'Ÿ') return U'ÿ';
  // The capital i of a Turkish keyboard. Its dotless ı is another letter, and stays apart from i.
  if (character == U'İ') return U'i';
  return isCapital(character) ? character + kCaseDistance : character;
}

char32_t uppercase(char32_t character) {
  if (character == U'œ') return U'Œ';
  if (character == U'ÿ') return U'Ÿ';
  return isCapital(character - kCaseDistance) ? character - kCaseDistance : character;
}

std::string lowercase(std::string_view text) { return mapCharacters(text, lowercase); }

std::string uppercase(std::string_view text) { return mapCharacters(text, uppercase); }

bool equalIgnoringCase(std::string_view a, std::string_view b) { return lowercase(a) == lowercase(b); }

char32_t withoutAccent(char32_t character) {
  constexpr std::u32string_view kAccented = U"âêîôûäëïüàèùéçÂÊÎÔÛÄËÏÜÀÈÙÉÇ";
  constexpr std::u32string_view kPlain = U"aeiouaeiuaeuecAEIOUAEIUAEUEC";
  if (character < 0x80) return character;
  const size_t index = kAccented.find(character);
  return index == std::u32string_view::npos ? character : kPlain[index];
}

std::string withoutAccents(std::string_view text) { return mapCharacters(text, withoutAccent); }

}  // namespace parlemo::text
