// A word game in the real window, and where its spots are. The benchmark uses it too.
#pragma once

#include "support/driver.h"
#include "wordgames/board_geometry.h"
#include "wordgames/player.h"

namespace parlemo {

inline Rect areaOf(const ScrambledGeometry& geometry, Spot spot) {
  const auto& row = geometry.rows[spot.row];
  return (spot.isCell() ? row.cells : row.tiles).cell(spot.col, 0);
}

inline Rect areaOf(const MatchGeometry& geometry, Spot spot) {
  return (spot.isCell() ? geometry.slots : geometry.tiles).cell(0, spot.row);
}

inline Rect areaOf(const CodeGeometry& geometry, Spot spot) {
  if (!spot.isCell()) return geometry.keyboard.cell(spot.col, spot.row);
  return geometry.legend.cell(spot.row < geometry.legend.rows ? 1 : 3, spot.row % geometry.legend.rows);
}

inline Rect areaOf(const SelectGeometry& geometry, Spot spot) {
  return (spot.isCell() ? geometry.cells : geometry.tiles).cell(spot.col, spot.row);
}

// The forms with the longest answers and the longest English in the verb table, by turns.
inline std::vector<Item> longestItems(const VerbList& verbs, int count) {
  std::vector<Item> items;
  for (int index = 0; index < verbs.nVerbs(); ++index) {
    for (const Tense tense : {Tense::CondPasse, Tense::SubjPasse}) {
      const Person person = tense == Tense::CondPasse ? Person::Nous : Person::Vous;
      items.push_back(makeItem(verbs, index, tense, person, ExerciseMode::WordGames));
    }
  }
  for (int row = 0; row < count; ++row) {
    const auto length = [&](const Item& item) { return (row % 2 ? item.EngTrans : item.Answer).size(); };
    std::swap(items[row], *std::ranges::max_element(items.begin() + row, items.end(), {}, length));
  }
  items.resize(count);
  return items;
}

template <typename Board>
class GameDriver : public Driver {
public:
  static constexpr WordGame kGame = std::is_same_v<Board, ScrambledWordsBoard> ? WordGame::ScrambledWords
                                    : std::is_same_v<Board, MatchWordsBoard>   ? WordGame::MatchWords
                                    : std::is_same_v<Board, CodeWordsBoard>    ? WordGame::CodeWords
                                                                               : WordGame::SelectLetters;

  explicit GameDriver(Launch settings = {}) : Driver(std::move(settings)) { start(gameOfAllTenses(kGame)); }

  Exercise& exercise() { return window().testData.exercise; }
  Board& board() { return std::get<Board>(exercise().board); }
  auto geometry() { return geometryOf(board(), measureGame(window())); }
  PushButton& button(GameButton which) {
    return kGame == WordGame::MatchWords ? window().wg2bn[which] : window().wg1bn[which];
  }

  void deal(const std::vector<Item>& items) {
    Random random;
    exercise() = {items, makeBoard(kGame, items, random)};
    run([&] { window().showScreen(window().ThisScreen); });
  }
  void dealLongest() { deal(longestItems(window().verbs, exercise().nVerbsInTest())); }

  Rect inWindow(Rect area) { return area.movedBy(window().Pages.Frame().topLeft()); }
  Rect area(Spot spot) { return inWindow(areaOf(geometry(), spot)); }
  void clickOn(std::optional<Spot> spot) { click((spot ? area(*spot) : inWindow({0, 0, 2, 2})).center()); }
  Color colorOf(Rect cell) { return pixel({cell.left + 1, cell.top + 1}); }
  Color colorOf(Spot spot) { return colorOf(area(spot)); }
};

}  // namespace parlemo
