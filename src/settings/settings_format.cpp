#include "settings/settings_format.h"

#include <cstdint>

#include "settings/custom_lists.h"
#include "text/text.h"

namespace parlemo {
namespace {

constexpr Range kAnyNumber{INT16_MIN, INT16_MAX};
constexpr size_t kMaxNameBytes = UINT8_MAX;

// The layout, written once for both directions.
template <typename Stream, typename Settings>
void transfer(Stream& stream, Settings& settings) {
  stream.number(settings.FormHeight, kAnyNumber);
  stream.number(settings.FormWidth, kAnyNumber);
  stream.number(settings.FormTop, kAnyNumber);
  stream.number(settings.FormLeft, kAnyNumber);
  stream.flag(settings.ShowOverview);
  stream.number(settings.MainFont, kTextSizes);
  stream.flags(settings.TenseGroups);
  stream.flags(settings.Pronouns);
  stream.flags(settings.VerbTypes);
  stream.flags(settings.Tenses);
  stream.flags(settings.LinkVerbs);
  stream.number(settings.VerbTestIdx, {0, indexOf(TestType::Translate)});
  stream.number(settings.XWordIdx, {0, indexOf(PuzzleType::SearchAllDirections)});
  stream.number(settings.WordGameIdx, {0, indexOf(WordGame::SelectLetters)});
  stream.flag(settings.AutoCheck);
  stream.number(settings.GridSizeIdx, kGridSizeIndexes);
  stream.number(settings.nFreeWords, kFreeWordCounts);
  stream.number(settings.nSearchWords, kSearchWordCounts);
  stream.number(settings.PrintIdx, kPrintTenseIndexes);
  stream.reservedByte();
  stream.flag(settings.CustomListSelected);
  stream.number(settings.CustomListNo, {kNoList, kMaxCustomLists - 1});
  for (auto& name : settings.CustomListNames) stream.name(name);
  for (auto& verbs : settings.CustomLists) stream.flags(verbs);
}

struct Writer {
  std::string bytes;

  void number(auto value, Range /*range*/) {
    bytes += static_cast<char>(static_cast<int>(value) >> 8);
    bytes += static_cast<char>(value);
  }
  void flag(bool value) { bytes += static_cast<char>(value); }
  void flags(const auto& values) {
    for (size_t i = 0; i < values.size(); ++i) flag(values[i]);
  }
  void reservedByte() { flag(false); }
  void name(std::string_view value) {
    value = value.substr(0, kMaxNameBytes);
    bytes += static_cast<char>(value.size());
    bytes += value;
  }
};

struct Reader {
  std::string_view bytes;
  bool endedTooSoon = false;

  std::string_view take(size_t count) {
    endedTooSoon |= bytes.size() < count;
    const std::string_view taken = bytes.substr(0, count);
    bytes.remove_prefix(taken.size());
    return taken;
  }
  int byte() {
    const std::string_view taken = take(1);
    return taken.empty() ? 0 : static_cast<unsigned char>(taken.front());
  }

  template <typename Number>
  void number(Number& value, Range range) {
    const int high = byte();
    const auto stored = static_cast<std::int16_t>(high << 8 | byte());
    if (range.contains(stored)) value = static_cast<Number>(stored);
  }
  void flag(bool& value) { value = byte() != 0; }
  void flags(auto& values) {
    for (size_t i = 0; i < values.size(); ++i) values[i] = byte() != 0;
  }
  void reservedByte() { byte(); }
  void name(std::string& value) {
    value = text::encode(text::decode(take(byte())).substr(0, kMaxListNameLength));
  }
};

}  // namespace

std::string encodeSettings(const Preferences& preferences) {
  Writer writer;
  transfer(writer, preferences);
  return writer.bytes;
}

std::optional<Preferences> decodeSettings(std::string_view bytes, const Preferences& defaults) {
  Reader reader{bytes};
  Preferences settings = defaults;
  transfer(reader, settings);
  if (reader.endedTooSoon) return std::nullopt;
  compactCustomLists(settings);
  return settings;
}

}  // namespace parlemo
