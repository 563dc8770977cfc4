#include "wordgames/game_frame.h"

#include <algorithm>

#include "shell/drawing.h"
#include "shell/item_details.h"

namespace parlemo {
namespace {

constexpr int kSideMargin = 10;
constexpr int kLeastBandGap = 7;
constexpr int kMostBandGap = 40;
constexpr int kColumnGap = 12;

// In the order of WordGame.
constexpr Instructions kInstructions[] = {
    {"Unscramble the words by clicking the letters in the bottom row.",
     "Click the top row to return a letter."},
    {"Match the words by clicking a word and then clicking the",
     "space to move to.  Click the English for clue details."},
    {"Click the alpha grid to select a letter.  Place it by clicking the",
     "bottom grid.  A number represents the same letter in all words."},
    {"Select a letter in the bottom grid. Place it by clicking the",
     "top grid.  Letters always remain in the same column."},
};

template <typename Things, typename TextOf = std::identity>
int widestPadded(const Graphics& g, const Things& things, TextOf textOf = {}) {
  double widest = 0;
  for (const auto& thing : things) widest = std::max(widest, g.StringWidth(std::invoke(textOf, thing)));
  return whole(widest + g.StringWidth("xxxx"));
}

// The instructions and the columns of buttons stand in the middle together.
void layOutFooter(GameFrame& frame, const GameMetrics& metrics, Rect band) {
  const int secondColumn = hasPageFillAndCheck(metrics.game) ? kColumnGap + metrics.checkWidth : 0;
  const int width = metrics.instructionsWidth + kColumnGap + metrics.optionsWidth + secondColumn;
  frame.instructions = {(band.width - width) / 2, band.top, metrics.instructionsWidth, band.height - 1};

  const Rect options{frame.instructions.right() + kColumnGap, band.top, metrics.optionsWidth,
                     metrics.buttonHeight};
  const Rect fill{options.right() + kColumnGap, band.top, metrics.checkWidth, metrics.buttonHeight};
  const Point below{0, band.height - metrics.buttonHeight};
  frame.buttons = {{options, options.movedBy(below), fill, fill.movedBy(below)}};
}

}  // namespace

GameMetrics measureGame(const wndMain& window) {
  const Graphics g(window.preferences.MainFont);
  const auto sizeOf = [&](const Control& button) { return buttonSize(g, button.Caption()); };
  const std::vector<Item>& items = window.testData.exercise.items;
  return {
      .game = window.ThisWordGame,
      .page = window.Pages.Frame().size(),
      .textSize = g.TextSize,
      .buttonHeight = sizeOf(window.wg1bn[GameButton::Check]).height,
      .optionsWidth = sizeOf(window.wg1bn[GameButton::ChangeOptions]).width,
      .checkWidth = sizeOf(window.wg1bn[GameButton::Check]).width,
      .showEnglishWidth = sizeOf(window.wg1bnShowEng.front()).width,
      .detailsWidth = sizeOf(window.wg1bnDetails.front()).width,
      .instructionsWidth = widestPadded(g, kInstructions[indexOf(window.ThisWordGame)]),
      .englishWidth = widestPadded(g, items, &Item::EngTrans),
      .answerWidth = widestPadded(g, items, &Item::Answer),
  };
}

GameFrame gameFrame(const GameMetrics& metrics, int BoardHeight) {
  const auto [width, height] = metrics.page;
  const int detailsHeight = metrics.buttonHeight + 2;
  const int footerHeight = 2 * metrics.buttonHeight + metrics.buttonHeight / 3;
  const int room = height - detailsHeight - footerHeight;
  BoardHeight = std::min(BoardHeight, room - 4 * kLeastBandGap);
  const int spare = room - BoardHeight;
  const int BandGap = std::min(spare / 4, kMostBandGap);

  GameFrame frame;
  frame.details = {0, spare / 2 - BandGap, width, detailsHeight};
  frame.board = Rect{0, frame.details.bottom() + BandGap, width, BoardHeight}.inset(kSideMargin, 0);
  layOutFooter(frame, metrics, {0, frame.board.bottom() + BandGap, width, footerHeight});
  return frame;
}

void paintFrame(const wndMain& window, Graphics& g, const GameFrame& frame, GameButtons& buttons) {
  const Exercise& exercise = window.testData.exercise;
  if (exercise.SelectedRow)
    drawItemDetails(g, frame.details, window.verbs, &exercise.items[*exercise.SelectedRow]);
  drawInstructions(g, frame.instructions, kInstructions[indexOf(window.ThisWordGame)]);
  for (PushButton& button : buttons) window.placeOnPage(button, frame.buttons[button.Index]);
}

}  // namespace parlemo
