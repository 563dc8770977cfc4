#include "settings/settings_format.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <tuple>
#include <vector>

#include "settings/custom_lists.h"
#include "text/text.h"

namespace parlemo {
namespace {

// No desktop reaches this far, so a frame beyond it is damage rather than a place the user chose.
constexpr Range kFramePlaces{-16'384, 16'384};
constexpr Range kFrameSizes{1, 16'384};
constexpr size_t kMaxNameBytes = UINT8_MAX;

// The layout, written once for both directions.
template <typename Stream, typename Settings>
void transfer(Stream& stream, Settings& settings) {
  stream.frame(settings.FormHeight, settings.FormWidth, settings.FormTop, settings.FormLeft);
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
  for (auto& verbs : settings.CustomLists) stream.verbs(verbs);
}

struct Writer {
  std::string bytes;

  void number(auto value, Range /*range*/) {
    bytes += static_cast<char>(static_cast<int>(value) >> 8);
    bytes += static_cast<char>(value);
  }
  void frame(int height, int width, int top, int left) {
    for (const int value : {height, width, top, left}) number(value, {});
  }
  void flag(bool value) { bytes += static_cast<char>(value); }
  void flags(const auto& values) {
    for (size_t i = 0; i < values.size(); ++i) flag(values[i]);
  }
  void verbs(const VerbSet& values) { flags(values); }
  void reservedByte() { flag(false); }
  void name(std::string_view value) {
    value = value.substr(0, kMaxNameBytes);
    bytes += static_cast<char>(value.size());
    bytes += value;
  }
};

// A name as the list editor makes it: no control characters, which a shifted length byte would bring in.
bool isWholeName(std::string_view bytes) {
  if (!text::isValid(bytes)) return false;
  const std::u32string characters = text::decode(bytes);
  return std::ssize(characters) <= kMaxListNameLength &&
         std::ranges::none_of(characters, [](char32_t c) { return c < U' ' || c == U'\x7F'; });
}

// Each field is read where the layout puts it. A value that this program never writes spoils only its own
// field, but a field cut short, or a name that is not one, leaves everything after it out of reach.
struct Reader {
  std::string_view bytes;
  bool whole = true;
  bool frameRead = false;
  std::vector<bool> wholeLists;  // by slot
  int namesRead = 0;

  std::optional<std::string_view> take(size_t count) {
    if (bytes.size() < count) {
      loseTheRest();
      return std::nullopt;
    }
    const std::string_view taken = bytes.substr(0, count);
    bytes.remove_prefix(count);
    return taken;
  }
  void loseTheRest() {
    whole = false;
    bytes = {};
  }
  std::optional<int> byte() {
    const auto taken = take(1);
    return taken ? std::optional(static_cast<unsigned char>(taken->front())) : std::nullopt;
  }
  // Records a value outside its range as damage.
  bool within(Range range, int value) {
    whole &= range.contains(value);
    return range.contains(value);
  }

  std::optional<int> stored() {
    const auto taken = take(2);
    if (!taken) return std::nullopt;
    const auto byteAt = [&](int i) { return static_cast<unsigned char>((*taken)[i]); };
    return static_cast<std::int16_t>(byteAt(0) << 8 | byteAt(1));
  }
  template <typename Number>
  void number(Number& value, Range range) {
    if (const auto read = stored(); read && within(range, *read)) value = static_cast<Number>(*read);
  }
  // The four values are one frame: if one of them is damaged, the window takes the default frame.
  void frame(int& height, int& width, int& top, int& left) {
    const std::array values{stored(), stored(), stored(), stored()};
    frameRead = std::ranges::all_of(values, &std::optional<int>::has_value);
    if (frameRead && within(kFrameSizes, *values[0]) && within(kFrameSizes, *values[1]) &&
        within(kFramePlaces, *values[2]) && within(kFramePlaces, *values[3])) {
      std::tie(height, width, top, left) = std::tuple(*values[0], *values[1], *values[2], *values[3]);
    }
  }
  void flag(bool& value) {
    if (const auto read = byte(); read && within({0, 1}, *read)) value = *read == 1;
  }
  void flags(auto& values) {
    for (size_t i = 0; i < values.size(); ++i) {
      bool value = values[i];
      flag(value);
      values[i] = value;
    }
  }
  void verbs(VerbSet& values) {
    const auto taken = take(values.size());
    const bool usable = taken && std::ranges::all_of(*taken, [](char c) { return c == 0 || c == 1; });
    whole &= usable;
    wholeLists.push_back(usable);
    if (!usable) return;
    for (size_t i = 0; i < values.size(); ++i) values[i] = (*taken)[i] == 1;
  }
  void reservedByte() { take(1); }
  void name(std::string& value) {
    const auto length = byte();
    const auto taken = length ? take(*length) : std::nullopt;
    if (!taken) return;
    if (!isWholeName(*taken)) return loseTheRest();
    value = *taken;
    ++namesRead;
  }
};

}  // namespace

std::string encodeSettings(const Preferences& preferences) {
  Writer writer;
  transfer(writer, preferences);
  return writer.bytes;
}

std::optional<DecodedSettings> decodeSettings(std::string_view bytes, const Preferences& defaults) {
  Reader reader{bytes};
  Preferences settings = defaults;
  transfer(reader, settings);
  if (!reader.frameRead) return std::nullopt;
  // Nothing of ours comes after the last list.
  reader.whole &= reader.bytes.empty();
  bool listsLost = reader.namesRead < kMaxCustomLists;
  for (int slot = 0; slot < kMaxCustomLists; ++slot) {
    if (reader.wholeLists.at(slot)) continue;
    listsLost |= !text::trim(settings.CustomListNames[slot]).empty();
    settings.CustomListNames[slot].clear();
  }
  compactCustomLists(settings);
  std::vector<std::string> withoutVerbs;
  for (int list = 0; list < settings.nCustomLists; ++list) {
    if (settings.CustomLists[list].none()) withoutVerbs.push_back(settings.CustomListNames[list]);
  }
  reader.whole &= withoutVerbs.empty();
  // The current list may have been lost with the damage.
  if (!reader.whole && !settings.isCustomList(settings.CustomListNo)) settings.CustomListNo = kNoList;
  return DecodedSettings{std::move(settings), reader.whole, std::move(withoutVerbs), listsLost};
}

}  // namespace parlemo
