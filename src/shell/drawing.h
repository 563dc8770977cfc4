// What the pages draw with: their shared colours, tables of one-line cells, titled boxes and placed text.
// Everything is drawn at the graphics' present text size, or smaller where it would not fit, and leaves the
// graphics' text size and style as they were.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics.h"

namespace parlemo {

inline constexpr Color ColorBox = kWindowColor;      // the background of pages and boxes
inline constexpr Color kBehindBoxesColor{0xE6E6E6};  // a page that is all boxes
inline constexpr Color kBandColor{0xFFEEB7};         // instructions and the titles of boxes
inline constexpr Color kHeaderColor{0x66CCFF};       // table headers
inline constexpr Color kHighlightColor{0xFFCC66};    // the selected word or row, and its details
inline constexpr Color kFrameColor{0x4C4C4C};
inline constexpr Color kGreyText{0x999999};

// How far digits reach above their baseline, as a part of the text size, with the edge that smoothing adds.
inline constexpr double kDigitHeight = 0.75;

enum class Align { Center, Left };

// The baseline that puts a line of text in the middle of a band.
int baselineIn(const Graphics& g, double top, double height);
// One line in the graphics' colour, in the middle of the area's height.
void drawText(Graphics& g, std::string_view text, Rect area, Align align = Align::Center);

// An area cut into equal cells. Painting and hit-testing both use it.
struct Grid {
  Rect area;
  int cols = 1;
  int rows = 1;

  // The lines between cells run along their left and top edges.
  Rect cell(int col, int row) const;
  // The column in x and the row in y.
  std::optional<Point> cellAt(Point point) const;
  // The same, but the closing lines, just outside the area, count for the last column and row.
  std::optional<Point> cellInFrameAt(Point point) const;
};

struct TableCell {
  enum class Mark { None, Tick, Cross };

  std::string text;  // a cell without any is not filled either; a blank one is
  bool bold = false;
  bool grey = false;
  Mark mark = Mark::None;  // a small picture beside a text of one character
};

struct Table {
  std::vector<TableCell> cells;  // column by column
  Color cellColor = kWhite;
  std::vector<Color> GridColors;  // indexed like the cells; where it has an entry, that replaces cellColor
  bool noGrid = false;
  bool dashEmpty = false;  // blank and empty cells show a dash
  Align align = Align::Center;
  int xOffset = 0;  // moves texts and marks, but not fills and lines
};

// The outer lines lie on the area's left and top edges and just outside its right and bottom edges, so
// tables that touch share a line.
void DrawAll(Graphics& g, const Grid& grid, const Table& table);
constexpr Rect withClosingLines(Rect area) { return {area.left, area.top, area.width + 1, area.height + 1}; }
// A table of one cell: a band, a header or a framed value.
void drawCell(Graphics& g, Rect area, std::string_view text, Color fill);

// The box of two lines beside the buttons of a puzzle or a game.
using Instructions = std::array<std::string_view, 2>;
void drawInstructions(Graphics& g, Rect box, const Instructions& lines);

// A rounded box, with a title band unless the title is empty. Leaves ForeColor at the frame's colour.
void DrawBox(Graphics& g, Rect box, Color frame, std::optional<Color> fill = {}, std::string_view title = {},
             int titleHeight = 0);

// The size of a push button with this caption at the graphics' text size.
Size buttonSize(const Graphics& g, std::string_view caption);

// The line at the foot of every printed sheet, and the height to leave for it.
void drawFooter(Graphics& paper);
int footerHeight();

}  // namespace parlemo
