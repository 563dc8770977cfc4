#include "layout.h"

#include <array>
#include <cstdint>

#include "text/text.h"

namespace parlemo::abuse {
namespace {

constexpr size_t kNamesStart = 75;
constexpr size_t kLargestName = 25;

// Where a number lies and what a write of the program may put there.
struct Field {
  size_t offset;
  int width;
  Range range;
};
constexpr Range kFlag{0, 1};
constexpr std::array kFields{Field{0, 2, {1, 16'384}},
                             Field{2, 2, {1, 16'384}},
                             Field{4, 2, {-16'384, 16'384}},
                             Field{6, 2, {-16'384, 16'384}},
                             Field{8, 1, kFlag},
                             Field{9, 2, kTextSizes},
                             Field{56, 2, {0, 1}},
                             Field{58, 2, {0, 3}},
                             Field{60, 2, {0, 3}},
                             Field{62, 1, kFlag},
                             Field{63, 2, kGridSizeIndexes},
                             Field{65, 2, kFreeWordCounts},
                             Field{67, 2, kSearchWordCounts},
                             Field{69, 2, kPrintTenseIndexes},
                             Field{72, 1, kFlag},
                             Field{73, 2, {kNoList, kMaxCustomLists - 1}}};
// The flags of the tense groups, pronouns, verb types, tenses and linked verbs.
constexpr size_t kFlagsFrom = 11;
constexpr size_t kFlagsTo = 56;

int valueAt(std::string_view bytes, const Field& field) {
  const auto byte = [&](size_t at) { return static_cast<unsigned char>(bytes[at]); };
  if (field.width == 1) return byte(field.offset);
  return static_cast<std::int16_t>(byte(field.offset) << 8 | byte(field.offset + 1));
}

void put(std::string& bytes, size_t offset, int width, int value) {
  if (width == 2) {
    bytes[offset] = static_cast<char>(value >> 8);
    bytes[offset + 1] = static_cast<char>(value);
  } else {
    bytes[offset] = static_cast<char>(value);
  }
}

bool isName(std::string_view bytes) {
  if (!text::isValid(bytes)) return false;
  const std::u32string characters = text::decode(bytes);
  if (characters.size() > kLargestName) return false;
  for (const char32_t c : characters) {
    if (c < U' ' || c == U'\x7F') return false;
  }
  return true;
}

bool isFlags(std::string_view bytes) {
  for (const char byte : bytes) {
    if (byte != 0 && byte != 1) return false;
  }
  return true;
}

template <typename Flags>
void putFlags(std::string& bytes, size_t offset, const Flags& flags) {
  for (size_t i = 0; i < flags.size(); ++i) bytes[offset + i] = flags[i] ? 1 : 0;
}

const std::array kChoices{
    Choice{"the window's left", 6, 2, {-300, 300}, [](Preferences& s, int v) { s.FormLeft = v; }},
    Choice{"the window's height", 0, 2, {578, 900}, [](Preferences& s, int v) { s.FormHeight = v; }},
    Choice{"the overview at the start", 8, 1, kFlag, [](Preferences& s, int v) { s.ShowOverview = v; }},
    Choice{"the text size", 9, 2, kTextSizes, [](Preferences& s, int v) { s.MainFont = v; }},
    Choice{"the second tense group", 12, 1, kFlag, [](Preferences& s, int v) { s.TenseGroups[1] = v; }},
    Choice{"the pronoun tu", 16, 1, kFlag, [](Preferences& s, int v) { s.Pronouns[1] = v; }},
    Choice{"the third verb type", 23, 1, kFlag, [](Preferences& s, int v) { s.VerbTypes[2] = v; }},
    Choice{"the fourth tense", 34, 1, kFlag, [](Preferences& s, int v) { s.Tenses[3] = v; }},
    Choice{"the sixth linked verb", 51, 1, kFlag, [](Preferences& s, int v) { s.LinkVerbs[5] = v; }},
    Choice{"the test type",
           56,
           2,
           {0, 1},
           [](Preferences& s, int v) { s.VerbTestIdx = static_cast<TestType>(v); }},
    Choice{
        "the puzzle", 58, 2, {0, 3}, [](Preferences& s, int v) { s.XWordIdx = static_cast<PuzzleType>(v); }},
    Choice{"the word game",
           60,
           2,
           {0, 3},
           [](Preferences& s, int v) { s.WordGameIdx = static_cast<WordGame>(v); }},
    Choice{"the grid size", 63, 2, kGridSizeIndexes, [](Preferences& s, int v) { s.GridSizeIdx = v; }},
    Choice{"the free words", 65, 2, kFreeWordCounts, [](Preferences& s, int v) { s.nFreeWords = v; }},
    Choice{"the search words", 67, 2, kSearchWordCounts, [](Preferences& s, int v) { s.nSearchWords = v; }},
    Choice{"the print page's tense", 69, 2, kPrintTenseIndexes,
           [](Preferences& s, int v) { s.PrintIdx = v; }},
    Choice{"a list for the verbs", 72, 1, kFlag, [](Preferences& s, int v) { s.CustomListSelected = v; }},
};

}  // namespace

std::optional<Layout> readLayout(std::string_view bytes) {
  if (bytes.size() < 8) return std::nullopt;
  Layout layout;
  const bool fixedThere = bytes.size() >= kNamesStart;
  layout.choices = std::string(bytes.substr(0, kChoicesSize));
  layout.choices.resize(kChoicesSize, '\0');
  if (fixedThere) layout.choices[kReservedByte] = 0;
  bool whole = fixedThere;
  for (const Field& field : kFields) {
    if (fixedThere) whole &= field.range.contains(valueAt(bytes, field));
  }
  whole &= fixedThere && isFlags(bytes.substr(kFlagsFrom, kFlagsTo - kFlagsFrom));

  // The names, one after another, as far as they can be read.
  std::array<std::string, kMaxCustomLists> names;
  size_t at = kNamesStart;
  int namesRead = 0;
  while (fixedThere && namesRead < kMaxCustomLists && at < bytes.size()) {
    const size_t length = static_cast<unsigned char>(bytes[at]);
    if (at + 1 + length > bytes.size() || !isName(bytes.substr(at + 1, length))) break;
    names[namesRead++] = std::string(bytes.substr(at + 1, length));
    at += 1 + length;
  }
  layout.allNamesRead = namesRead == kMaxCustomLists;
  whole &= layout.allNamesRead && bytes.size() == at + kMaxCustomLists * size_t{kMaxVerbs};
  for (int slot = 0; slot < namesRead; ++slot) {
    if (text::trim(names[slot]).empty()) continue;
    VerbSet verbs;
    const size_t from = at + slot * size_t{kMaxVerbs};
    if (layout.allNamesRead && from + kMaxVerbs <= bytes.size()) {
      const std::string_view flags = bytes.substr(from, kMaxVerbs);
      if (isFlags(flags)) {
        for (int verb = 0; verb < kMaxVerbs; ++verb) verbs[verb] = flags[verb] == 1;
      } else {
        whole = false;
      }
    }
    // The program writes no list without verbs. Of two lists of one name, which is meant cannot be told.
    whole &= verbs.any();
    if (layout.lists.contains(names[slot])) {
      layout.twoOfOneName = true;
      verbs.reset();
    }
    layout.lists[names[slot]] = verbs;
  }
  if (layout.allNamesRead) {
    for (int slot = 0; slot < kMaxCustomLists && whole; ++slot) {
      const size_t from = at + slot * size_t{kMaxVerbs};
      if (!isFlags(bytes.substr(from, kMaxVerbs))) whole = false;
    }
  }
  layout.whole = whole;
  return layout;
}

std::string choicesOf(const Preferences& settings) {
  std::string bytes(kChoicesSize, '\0');
  put(bytes, 0, 2, settings.FormHeight);
  put(bytes, 2, 2, settings.FormWidth);
  put(bytes, 4, 2, settings.FormTop);
  put(bytes, 6, 2, settings.FormLeft);
  put(bytes, 8, 1, settings.ShowOverview);
  put(bytes, 9, 2, settings.MainFont);
  putFlags(bytes, 11, settings.TenseGroups);
  putFlags(bytes, 15, settings.Pronouns);
  putFlags(bytes, 21, settings.VerbTypes);
  putFlags(bytes, 31, settings.Tenses);
  putFlags(bytes, 46, settings.LinkVerbs);
  put(bytes, 56, 2, static_cast<int>(settings.VerbTestIdx));
  put(bytes, 58, 2, static_cast<int>(settings.XWordIdx));
  put(bytes, 60, 2, static_cast<int>(settings.WordGameIdx));
  put(bytes, 62, 1, settings.AutoCheck);
  put(bytes, 63, 2, settings.GridSizeIdx);
  put(bytes, 65, 2, settings.nFreeWords);
  put(bytes, 67, 2, settings.nSearchWords);
  put(bytes, 69, 2, settings.PrintIdx);
  put(bytes, 72, 1, settings.CustomListSelected);
  return bytes;
}

std::string fileOf(const Preferences& settings) {
  std::string bytes = choicesOf(settings);
  bytes.resize(kNamesStart);
  put(bytes, kChoicesSize, 2, settings.CustomListNo);
  for (const std::string& name : settings.CustomListNames) {
    bytes += static_cast<char>(name.size());
    bytes += name;
  }
  for (const VerbSet& verbs : settings.CustomLists) {
    for (int verb = 0; verb < kMaxVerbs; ++verb) bytes += verbs[verb] ? '\1' : '\0';
  }
  return bytes;
}

const Choice& anyChoice(Random& random) { return random.pick(kChoices); }

std::string withChoice(std::string choices, const Choice& choice, int value) {
  put(choices, choice.offset, choice.width, value);
  return choices;
}

}  // namespace parlemo::abuse
