#include "crossword/clue_lists.h"

#include <algorithm>

#include "crossword/solving.h"

namespace parlemo {
namespace {

constexpr Color kOpenClueColor{0xF0F0F0};
constexpr Color kDoneColor{0x999999};

Table columnOf(const XWords& puzzle, std::span<const Clue> list, const auto& textOf) {
  Table column = blankColumn(puzzle);
  for (int line = 0; const Clue& clue : list) column.cells[line++].text = textOf(clue);
  return column;
}

std::vector<Color> clueColors(const XWords& puzzle, Direction list) {
  std::vector colors(puzzle.nClueLines(), kOpenClueColor);
  for (int line = 0; const Clue& clue : puzzle.clues[list]) {
    if (ClueFilled(puzzle, clue)) colors[line] = kDoneColor;
    ++line;
  }
  if (puzzle.cursor.SelectedClueCol == list) colors[puzzle.cursor.SelectedClueRow] = kHighlightColor;
  return colors;
}

std::vector<Table> crosswordColumns(const Exercise& exercise) {
  const XWords& puzzle = exercise.puzzle;
  std::vector<Table> columns;
  for (const Direction list : kDirections) {
    Table numbers = numberColumn(puzzle, puzzle.clues[list]);
    Table clues = textColumn(exercise, puzzle.clues[list], &Item::EngTrans);
    numbers.GridColors = clues.GridColors = clueColors(puzzle, list);
    columns.push_back(std::move(numbers));
    columns.push_back(std::move(clues));
  }
  return columns;
}

std::vector<Table> searchColumns(const Exercise& exercise) {
  const XWords& puzzle = exercise.puzzle;
  Table dorove = columnOf(puzzle, puzzle.hiddenWords, [&](const Clue& word) {
    return word.ShowFrench ? exercise.items[word.CluesIdx].Answer : " ";
  });
  Table english = textColumn(exercise, puzzle.hiddenWords, &Item::EngTrans);
  Table hints = blankColumn(puzzle);

  for (const Clue& word : puzzle.hiddenWords)
    dorove.GridColors.push_back(word.ShowClue ? kDoneColor : kWhite);
  english.GridColors = dorove.GridColors;
  hints.GridColors.assign(puzzle.nClueLines(), kWhite);
  if (const auto line = puzzle.search.SelectedClueRow) {
    english.GridColors[*line] = kHighlightColor;
    if (puzzle.search.SelectedClueCol == SearchColumn::Hint) hints.GridColors[*line] = kBandColor;
  }
  return {dorove, english, hints};
}

}  // namespace

Table numberColumn(const XWords& puzzle, std::span<const Clue> list) {
  return columnOf(puzzle, list, [](const Clue& clue) { return std::to_string(clue.ClueNo); });
}

Table textColumn(const Exercise& exercise, std::span<const Clue> list, std::string Item::*text) {
  return columnOf(exercise.puzzle, list,
                  [&](const Clue& clue) { return exercise.items[clue.CluesIdx].*text; });
}

Table blankColumn(const XWords& puzzle) { return {std::vector(puzzle.nClueLines(), TableCell{" "})}; }

std::vector<Table> columnsOnScreen(const Exercise& exercise) {
  return exercise.puzzle.isWordSearch() ? searchColumns(exercise) : crosswordColumns(exercise);
}

std::string widestText(const Table& column) {
  const Graphics g;
  return std::ranges::max(column.cells, {}, [&](const TableCell& cell) { return g.StringWidth(cell.text); })
      .text;
}

std::array<std::string, 2> widestTexts(const Exercise& exercise) {
  const XWords& puzzle = exercise.puzzle;
  const auto widest = [&](std::span<const Clue> list, std::string Item::*text) {
    return widestText(textColumn(exercise, list, text));
  };
  if (puzzle.isWordSearch())
    return {widest(puzzle.hiddenWords, &Item::Answer), widest(puzzle.hiddenWords, &Item::EngTrans)};
  return {widest(puzzle.clues[Direction::Across], &Item::EngTrans),
          widest(puzzle.clues[Direction::Down], &Item::EngTrans)};
}

const Item* selectedItem(const Exercise& exercise) {
  const XWords& puzzle = exercise.puzzle;
  if (!puzzle.isWordSearch()) return &exercise.items[selectedWord(puzzle).CluesIdx];
  const auto line = puzzle.search.SelectedClueRow;
  return line ? &exercise.items[puzzle.hiddenWords[*line].CluesIdx] : nullptr;
}

}  // namespace parlemo
