// Everything that outlives a screen: the user's choices, the custom lists, the start-up flags and the random
// source. Each choice is stored here the moment it is made; settings_file.h keeps them between runs.
#pragma once

#include <array>
#include <string>

#include "settings/choices.h"
#include "settings/random.h"

namespace parlemo {

// Both ends included.
struct Range {
  int lowest;
  int highest;

  constexpr bool contains(int value) const { return value >= lowest && value <= highest; }
};

inline constexpr Range kTextSizes{14, 22};
inline constexpr Range kGridSizeIndexes{1, 5};
inline constexpr Range kFreeWordCounts{10, 20};
inline constexpr Range kSearchWordCounts{10, 25};
inline constexpr Range kPrintTenseIndexes{0, 5};

inline constexpr int kMaxCustomLists = 101;
inline constexpr int kMaxListNameLength = 25;
inline constexpr int kNoList = -1;

// The sizes of the window's content area that the options offer, and the text size each starts with.
struct WindowPreset {
  int width;
  int height;
  int textSize;
};
inline constexpr std::array<WindowPreset, 3> kWindowPresets = {
    {{800, 578, 14}, {900, 628, 15}, {1000, 678, 16}}};
inline constexpr int kTitleBarHeight = 22;

// The part of the main screen that windows may use.
struct ScreenArea {
  int left;
  int top;
  int width;
  int height;
};

enum class ListEditMode { New, Edit, Copy };

struct Preferences {
  // The first-run choices, with the largest window preset that fits the screen, centred on it.
  void Init(ScreenArea screen);

  bool isCustomList(int number) const { return number >= 0 && number < nCustomLists; }

  // The main window's content area, and the text size of the pages.
  int FormHeight = 0;
  int FormWidth = 0;
  int FormTop = 0;
  int FormLeft = 0;
  int MainFont = kTextSizes.lowest;
  bool ShowOverview = false;

  EnumArray<TenseGroup, bool, kTenseGroupCount> TenseGroups{};
  PerPerson<bool> Pronouns{};
  VerbTypeChoice VerbTypes{};
  PerTense<bool> Tenses{};
  std::array<bool, kLinkVerbCount> LinkVerbs{};
  TestType VerbTestIdx = TestType::VerbEndings;
  PuzzleType XWordIdx = PuzzleType::FreeCrossword;
  WordGame WordGameIdx = WordGame::ScrambledWords;
  int GridSizeIdx = 0;
  int nFreeWords = 0;
  int nSearchWords = 0;
  int PrintIdx = 0;
  bool AutoCheck = false;  // no page uses it; it only passes from file to file

  // The lists in use fill slots 0 to nCustomLists - 1; the other slots are empty.
  std::array<std::string, kMaxCustomLists> CustomListNames;
  std::array<VerbSet, kMaxCustomLists> CustomLists;
  int nCustomLists = 0;
  bool CustomListSelected = false;  // a list takes the place of the verb types
  int CustomListNo = 0;             // the current list; it may name none, so ask isCustomList

  // Not kept in the file.
  ListEditMode CustomListMode = ListEditMode::New;
  bool CustomChanges = false;  // the list editor holds unsaved changes
  bool EnterOptions = false;   // first run: there was no usable settings file
  bool ProgramOK = false;      // the start-up pages have been passed; nothing is saved before that
  Random RndNum;
};

}  // namespace parlemo
