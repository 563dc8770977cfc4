#include "wordgames/board_drawing.h"

#include <algorithm>
#include <utility>

#include "text/text.h"

namespace parlemo {
namespace {

constexpr int kDividerWidth = 3;

struct Look {
  std::string text = " ";
  Color fill = kWhite;
  bool grey = false;
};

std::string textOf(char32_t letter) { return letter == kEmptyCell ? " " : text::encode(letter); }
std::string textOf(const std::string& word) { return word.empty() ? " " : word; }

template <typename Face>
Look cellLook(const Face& cell, const Face& answer, bool checked) {
  if (!checked || cell == Face{}) return {textOf(cell)};
  return {textOf(cell), cell == answer ? kRightColor : kWrongColor};
}

template <typename Face>
Look tileLook(const Tile<Face>& tile) {
  return {textOf(tile.face), kWhite, tile.used};
}

Look noLetterLook() { return {" ", kNoLetterColor}; }

// A blank is given: it stands as a gap in the word, not as a cell to fill.
Look gapIfBlank(char32_t answer, Look look) { return answer == kBlankCell ? noLetterLook() : look; }

// A picked tile that Fill has used since stays legible on the pick's colour.
Look pickedIf(bool picked, Look look) {
  if (!picked) return look;
  look.fill = kPickedColor;
  look.grey = false;
  return look;
}

// `lookAt` is given a row and a column.
void drawGrid(Graphics& g, const Grid& grid, const auto& lookAt) {
  Table table;
  for (int col = 0; col < grid.cols; ++col) {
    for (int row = 0; row < grid.rows; ++row) {
      Look look = lookAt(row, col);
      table.cells.push_back({.text = std::move(look.text), .grey = look.grey});
      table.GridColors.push_back(look.fill);
    }
  }
  DrawAll(g, grid, table);
}

void drawGridAtSize(Graphics& g, int textSize, const Grid& grid, const auto& lookAt) {
  const int usual = std::exchange(g.TextSize, textSize);
  drawGrid(g, grid, lookAt);
  g.TextSize = usual;
}

// A single letter at the size of running text looks lost in its cell, and its accent is hard to tell.
int letterGridSize(const Graphics& g, const Grid& grid) {
  const int side = std::min(grid.area.width / grid.cols, grid.area.height / grid.rows);
  return std::clamp(side * 3 / 4, g.TextSize, g.TextSize * 4 / 3);
}

void drawLetterGrid(Graphics& g, const Grid& grid, const auto& lookAt) {
  drawGridAtSize(g, letterGridSize(g, grid), grid, lookAt);
}

void drawAnswerRow(Graphics& g, const Grid& grid, const auto& word, bool checked) {
  drawLetterGrid(g, grid, [&](int, int col) {
    return gapIfBlank(word.Answer[col], cellLook(word.Show1[col], word.Answer[col], checked));
  });
}

Look codeLook(int code) { return code == CodeWordsBoard::kNoCode ? Look{} : Look{std::to_string(code)}; }

// As tall as the low cells allow, a pixel clear of their lines, and no larger than the letters above them.
// The digits stand in the middle of their own height, which has nothing below the baseline.
void drawCodeRow(Graphics& g, const Grid& grid, const CodeWordsBoard::Row& word, int letterSize) {
  constexpr int kClearance = 2;  // the line and a pixel
  drawGrid(g, grid, [&](int, int col) { return gapIfBlank(word.Answer[col], Look{}); });
  const Rect first = grid.cell(0, 0);
  const int usual =
      std::exchange(g.TextSize, std::min(letterSize, whole((first.height - 2 * kClearance) / kDigitHeight)));
  while (g.StringWidth("22") > first.width - 2 * kClearance) --g.TextSize;
  for (int col = 0; col < grid.cols; ++col) {
    if (word.Answer[col] == kBlankCell || word.Show2[col] == CodeWordsBoard::kNoCode) continue;
    const std::string digits = std::to_string(word.Show2[col]);
    const Rect cell = grid.cell(col, 0);
    g.DrawString(digits, {whole(cell.left + (cell.width + 1 - g.StringWidth(digits)) / 2),
                          whole(cell.top + (cell.height + 1 + g.TextSize * kDigitHeight) / 2)});
  }
  g.TextSize = usual;
}

// Here, unlike in the other games, right and wrong show through the pick.
Look codeLetterLook(const CodeWordsBoard& board, int place) {
  const Look look = cellLook(board.Show4[place], board.Scrambled[place], board.CheckIt);
  return pickedIf(!board.CheckIt && board.picked == Spot::cell(place), look);
}

void drawLegend(Graphics& g, const Grid& legend, const CodeWordsBoard& board) {
  drawLetterGrid(g, legend, [&](int row, int col) {
    const int place = col / 2 * legend.rows + row;
    if (place >= board.nCodes()) return Look{};
    return col % 2 == 0 ? codeLook(place + 1) : codeLetterLook(board, place);
  });
  g.FillRect(
      {legend.area.center().x - kDividerWidth / 2, legend.area.top, kDividerWidth, legend.area.height});
}

}  // namespace

void drawBoard(Graphics& g, const ScrambledGeometry& geometry, const ScrambledWordsBoard& board) {
  for (size_t index = 0; index < board.rows.size(); ++index) {
    const auto& word = board.rows[index];
    const auto& row = geometry.rows[index];
    drawCell(g, row.wordBox, "", ColorBox);
    drawCell(g, row.sideBox, "", ColorBox);
    drawAnswerRow(g, row.cells, word, word.CheckIt);
    drawLetterGrid(g, row.tiles,
                   [&](int, int col) { return gapIfBlank(word.Answer[col], tileLook(word.Show2[col])); });
  }
}

void drawBoard(Graphics& g, const MatchGeometry& geometry, const MatchWordsBoard& board) {
  drawGrid(g, geometry.slots, [&](int row, int) {
    const Look look = cellLook(board.Show1[row], board.Answer[row], board.CheckIt);
    return pickedIf(board.picked == Spot::cell(row), look);
  });
  drawGrid(g, geometry.tiles, [&](int row, int) {
    return pickedIf(board.picked == Spot::tile(row), tileLook(board.Show2[row]));
  });
}

void drawBoard(Graphics& g, const CodeGeometry& geometry, const CodeWordsBoard& board) {
  for (size_t index = 0; index < board.rows.size(); ++index) {
    const auto& word = board.rows[index];
    const Grid& cells = geometry.rows[index].cells;
    drawAnswerRow(g, cells, word, board.CheckIt);
    drawCodeRow(g, geometry.rows[index].codes, word, letterGridSize(g, cells));
  }
  drawLetterGrid(g, geometry.keyboard, [&](int row, int col) {
    const LetterTile& key = board.Show3[text::keyIndex(row, col)];
    return pickedIf(board.picked == Spot::tile(row, col), tileLook(key));
  });
  drawLegend(g, geometry.legend, board);
}

void drawBoard(Graphics& g, const SelectGeometry& geometry, const SelectLettersBoard& board) {
  drawLetterGrid(g, geometry.cells, [&](int row, int col) {
    const auto& [answer, cells] = board.rows[row];
    const Look look = cellLook(cells[col], answer[col], board.CheckIt);
    return gapIfBlank(answer[col], pickedIf(board.picked == Spot::cell(row, col), look));
  });
  drawLetterGrid(g, geometry.tiles, [&](int row, int col) {
    if (row >= std::ssize(board.Show2[col])) return noLetterLook();
    return pickedIf(board.picked == Spot::tile(row, col), tileLook(board.Show2[col][row]));
  });
}

}  // namespace parlemo
