// The screens, the pages that show them, and the elements of the control arrays that span several pages.
#pragma once

namespace parlemo {

// A screen's number is also that of its help page.
enum class Screen {
  VerbTestSelection,
  OneVerbTest,
  TwentyRowTest,
  LinkedSelection,
  LinkedOneVerbTest,
  LinkedTwentyRowTest,
  Conjugation,
  PrintSelection,  // its button is never shown
  CrosswordSelection,
  FreeCrossword,
  StandardCrossword,
  WordSearch,
  WordGameSelection,
  ScrambledWords,
  MatchWords,
  CodeWords,
  SelectLetters,
  CustomLists,
  ListEditor,
  Options,
  SearchForWords,  // nothing leads to it
  Overview = 23,
};

enum class Page {
  Selection,
  OneVerbTest,
  TwentyRowTest,
  Conjugation,
  PrintSelection,
  Puzzle,
  LetterGames,
  MatchWords,
  CustomLists,
  ListEditor,
  Options,
  SearchForWords,
  Overview = 13,
};
inline constexpr int kPageCount = 14;

constexpr Page iPage(Screen screen) {
  switch (screen) {
    case Screen::VerbTestSelection:
    case Screen::LinkedSelection:
    case Screen::CrosswordSelection:
    case Screen::WordGameSelection: return Page::Selection;
    case Screen::OneVerbTest:
    case Screen::LinkedOneVerbTest: return Page::OneVerbTest;
    case Screen::TwentyRowTest:
    case Screen::LinkedTwentyRowTest: return Page::TwentyRowTest;
    case Screen::Conjugation: return Page::Conjugation;
    case Screen::PrintSelection: return Page::PrintSelection;
    case Screen::FreeCrossword:
    case Screen::StandardCrossword:
    case Screen::WordSearch: return Page::Puzzle;
    case Screen::ScrambledWords:
    case Screen::CodeWords:
    case Screen::SelectLetters: return Page::LetterGames;
    case Screen::MatchWords: return Page::MatchWords;
    case Screen::CustomLists: return Page::CustomLists;
    case Screen::ListEditor: return Page::ListEditor;
    case Screen::Options: return Page::Options;
    case Screen::SearchForWords: return Page::SearchForWords;
    case Screen::Overview: break;
  }
  return Page::Overview;
}

enum class OverviewPage { Text, SetUp };

// The Index of a navigation button, which is also its place in the bar. Place 7 stays empty.
enum class NavButton {
  VerbTests,
  LinkedVerbs,
  Conjugate,
  Crosswords,
  WordGames,
  CustomLists,
  Options,
  Help = 8
};

// The elements of vtEdit that follow the answer rows.
inline constexpr int kAnswerRows = 20;
enum class Field { OneVerbAnswer = kAnswerRows, WordSearch, VerbSearch, ListName };
inline constexpr int kFieldCount = 24;

// The elements of SpinCanvas and Spinner.
enum class Spin { FreeWords, GridSize, SearchWords, OptionsTextSize, SetUpTextSize };
inline constexpr int kSpinCount = 5;

}  // namespace parlemo
