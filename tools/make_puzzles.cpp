// Presses Start in the crossword area again and again, and prints each puzzle as a line of JSON.
#include <algorithm>
#include <charconv>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "exercises/verb_test_data.h"
#include "puzzles/grid_template.h"
#include "settings/preferences.h"
#include "text/text.h"

namespace parlemo {
namespace {

constexpr auto kUsage = R"(usage: make-puzzles KIND SIZE VERBS TENSES COUNT SEED
  KIND    free, standard, search or search-all
  SIZE    free: 10 to 20 words; standard: a side of 11, 13, 15, 17 or 19; searches: 10 to 25 words
  VERBS   all or common
  TENSES  numbers from 0 (Présent) to 14 (Infinitif), joined by commas
)";

void require(bool valid, const std::string& argument) {
  if (!valid) throw std::invalid_argument(argument);
}

template <typename Number = int>
Number numberFrom(const std::string& argument) {
  Number number{};
  const char* end = argument.data() + argument.size();
  const auto [stop, error] = std::from_chars(argument.data(), end, number);
  require(error == std::errc() && stop == end, argument);
  return number;
}

int numberIn(Range range, const std::string& argument) {
  const int number = numberFrom(argument);
  require(range.contains(number), argument);
  return number;
}

PuzzleType kindFrom(const std::string& argument) {
  const std::map<std::string, PuzzleType> kinds = {{"free", PuzzleType::FreeCrossword},
                                                   {"standard", PuzzleType::StandardCrossword},
                                                   {"search", PuzzleType::SearchForward},
                                                   {"search-all", PuzzleType::SearchAllDirections}};
  require(kinds.contains(argument), argument);
  return kinds.at(argument);
}

void chooseSize(Selection& selection, const std::string& size) {
  if (selection.puzzleType == PuzzleType::StandardCrossword) {
    const auto* side = std::ranges::find(kTemplateSides, numberFrom(size));
    require(side != kTemplateSides.end(), size);
    selection.GridSizeIdx = kGridSizeIndexes.lowest + static_cast<int>(side - kTemplateSides.begin());
  } else if (selection.puzzleType == PuzzleType::FreeCrossword) {
    selection.nFreeWords = numberIn(kFreeWordCounts, size);
  } else {
    selection.nSearchWords = numberIn(kSearchWordCounts, size);
  }
}

Selection selectionFrom(const std::string& kind, const std::string& size, const std::string& verbs,
                        const std::string& tenses) {
  Selection selection{.mode = ExerciseMode::Crosswords, .Tenses = {}, .puzzleType = kindFrom(kind)};
  chooseSize(selection, size);
  require(verbs == "all" || verbs == "common", verbs);
  for (const VerbType rarer : {VerbType::LessCommon, VerbType::Uncommon})
    selection.VerbTypes[rarer] = verbs == "all";
  for (const std::string& tense : text::split(tenses, ","))
    selection.Tenses[numberIn({0, kTenseCount - 1}, tense)] = true;
  return selection;
}

// Forms and infinitives have no character that JSON would escape.
std::string jsonOf(const Clue& clue, const Item& item, const VerbList& verbs) {
  std::ostringstream json;
  json << R"({"answer": ")" << item.Answer << R"(", "verb": ")" << verbs[item.Index].Infinitive
       << R"(", "tense": )" << indexOf(item.Tense) << R"(, "person": )"
       << indexOf(item.Pronoun.value_or(Person::Je)) << R"(, "col": )" << clue.first.Col << R"(, "row": )"
       << clue.first.Row << R"(, "dcol": )" << clue.step().Col << R"(, "drow": )" << clue.step().Row << '}';
  return json.str();
}

std::string jsonOf(const Exercise& exercise, const VerbList& verbs) {
  const XWords& puzzle = exercise.puzzle;
  std::vector<std::string> rows(puzzle.ThisGridSize());
  for (const GridPos at : puzzle.cells.positions()) {
    const PuzzleCell& cell = puzzle.cells[at];
    rows[at.Row] += text::encode(cell.isBlack() ? U'#' : cell.LetterActual);
  }
  std::vector<std::string> words(puzzle.wordCount());
  for (const auto& list :
       {puzzle.clues[Direction::Across], puzzle.clues[Direction::Down], puzzle.hiddenWords}) {
    for (const Clue& clue : list) words[clue.CluesIdx] = jsonOf(clue, exercise.items[clue.CluesIdx], verbs);
  }
  return R"({"ok": true, "template": )" + std::to_string(puzzle.ThisGrid) + R"(, "grid": [")" +
         text::join(rows, R"(", ")") + R"("], "words": [)" + text::join(words, ", ") + "]}";
}

void printPuzzles(const Selection& selection, int count, Random random) {
  const VerbList verbs = VerbList::builtIn();
  VerbTestData data;
  for (int i = 0; i < count; ++i) {
    const auto refusal = data.start(selection, verbs, random, [](const Message&) { return true; });
    std::cout << (refusal ? R"({"ok": false})" : jsonOf(data.exercise, verbs)) << '\n';
  }
}

}  // namespace
}  // namespace parlemo

int main(int argc, char** argv) {
  using namespace parlemo;
  constexpr int kArgumentCount = 6;
  if (argc != 1 + kArgumentCount) {
    std::cerr << kUsage;
    return 2;
  }
  try {
    printPuzzles(selectionFrom(argv[1], argv[2], argv[3], argv[4]), numberFrom(argv[5]),
                 Random(numberFrom<std::uint64_t>(argv[6])));
  } catch (const std::invalid_argument& error) {
    std::cerr << "make-puzzles: cannot use \"" << error.what() << "\"\n" << kUsage;
    return 2;
  }
  return std::cout.flush() ? 0 : 1;
}
