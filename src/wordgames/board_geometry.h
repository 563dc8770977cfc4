// Where everything lies on the page of each game, in its canvas's coordinates. A click on the line between
// two cells belongs to the lower or the right-hand one, and a click on a grid's frame to the grid.
#pragma once

#include "shell/drawing.h"
#include "wordgames/game_frame.h"

namespace parlemo {

// The line beside or below a word: at first a button, then the English with its "Details" button.
struct EnglishLine {
  Rect showEnglish;
  Rect text;
  Rect details;
};

struct ScrambledGeometry {
  struct Row {
    Rect wordBox, sideBox;
    Grid cells, tiles;
    Rect clue, fill, check;
  };

  std::optional<Spot> spotAt(Point point) const;

  GameFrame frame;
  std::vector<Row> rows;
  std::vector<EnglishLine> english;
};

struct MatchGeometry {
  std::optional<Spot> spotAt(Point point) const;
  std::optional<int> englishRowAt(Point point) const;

  GameFrame frame;
  Grid english, slots, tiles;
};

struct CodeGeometry {
  struct Row {
    Grid cells, codes;
  };
  // The legend has two halves, each with a column of codes and a column of their letters.
  static constexpr int kLegendColumns = 4;

  std::optional<Spot> spotAt(Point point) const;

  GameFrame frame;
  std::vector<Row> rows;
  std::vector<EnglishLine> english;
  Grid keyboard, legend;
  int nCodes = 0;
};

struct SelectGeometry {
  std::optional<Spot> spotAt(Point point) const;

  GameFrame frame;
  Grid cells, tiles;
  std::vector<EnglishLine> english;
};

ScrambledGeometry geometryOf(const ScrambledWordsBoard& board, const GameMetrics& metrics);
MatchGeometry geometryOf(const MatchWordsBoard& board, const GameMetrics& metrics);
CodeGeometry geometryOf(const CodeWordsBoard& board, const GameMetrics& metrics);
SelectGeometry geometryOf(const SelectLettersBoard& board, const GameMetrics& metrics);

}  // namespace parlemo
