#include "support/tour.h"

#include <map>

namespace parlemo {
namespace {

using enum Screen;

constexpr TourStop kStops[] = {
    {"verb-test-selection", VerbTestSelection},
    {"one-verb-test", OneVerbTest},
    {"twenty-row-test", TwentyRowTest},
    {"linked-selection", LinkedSelection},
    {"linked-one-verb-test", LinkedOneVerbTest},
    {"linked-twenty-row-test", LinkedTwentyRowTest},
    {"conjugation", Conjugation},
    {"print-selection", PrintSelection},
    {"crossword-selection", CrosswordSelection},
    {"free-crossword", FreeCrossword},
    {"standard-crossword", StandardCrossword},
    {"word-search", WordSearch},
    {"word-game-selection", WordGameSelection},
    {"scrambled-words", ScrambledWords},
    {"match-words", MatchWords},
    {"code-words", CodeWords},
    {"select-letters", SelectLetters},
    {"custom-lists", CustomLists},
    {"list-editor", ListEditor},
    {"options", Options},
    {"search-for-words", SearchForWords},
};

const std::map<Screen, Selection> kExercises = {
    {OneVerbTest, {}},
    {TwentyRowTest, {.testType = TestType::Translate}},
    {LinkedOneVerbTest, {.mode = ExerciseMode::LinkVerbs}},
    {LinkedTwentyRowTest, {.mode = ExerciseMode::LinkVerbs, .testType = TestType::Translate}},
    {FreeCrossword, {.mode = ExerciseMode::Crosswords}},
    {StandardCrossword,
     {.mode = ExerciseMode::Crosswords, .puzzleType = PuzzleType::StandardCrossword, .GridSizeIdx = 3}},
    {WordSearch, {.mode = ExerciseMode::Crosswords, .puzzleType = PuzzleType::SearchAllDirections}},
    {ScrambledWords, {.mode = ExerciseMode::WordGames}},
    {MatchWords, {.mode = ExerciseMode::WordGames, .wordGame = WordGame::MatchWords}},
    {CodeWords, {.mode = ExerciseMode::WordGames, .wordGame = WordGame::CodeWords}},
    {SelectLetters, {.mode = ExerciseMode::WordGames, .wordGame = WordGame::SelectLetters}},
};

const std::map<Screen, NavButton> kAreas = {
    {VerbTestSelection, NavButton::VerbTests},
    {LinkedSelection, NavButton::LinkedVerbs},
    {Conjugation, NavButton::Conjugate},
    {PrintSelection, NavButton::Conjugate},
    {CrosswordSelection, NavButton::Crosswords},
    {WordGameSelection, NavButton::WordGames},
    {CustomLists, NavButton::CustomLists},
    {ListEditor, NavButton::CustomLists},
    {Options, NavButton::Options},
    {SearchForWords, NavButton::Options},
};

}  // namespace

std::span<const TourStop> tourStops() { return kStops; }

void tourSettings(Preferences& settings) {
  for (const Tense tense : tensesOf(TenseGroup::Simple)) settings.Tenses[tense] = true;
  settings.LinkVerbs.fill(true);
  settings.MainFont = kTextSizes.highest;
  for (const WindowPreset& preset : kWindowPresets) {
    if (preset.width == settings.FormWidth) settings.MainFont = preset.textSize;
  }

  constexpr int kVerbsApart = 17;
  for (const char* name : {"Chapter one", "Difficult verbs", "Vacances d'été"}) {
    const int list = settings.nCustomLists++;
    settings.CustomListNames[list] = name;
    for (int verb = list; verb < 700; verb += kVerbsApart) settings.CustomLists[list].set(verb);
  }
}

void visit(Driver& app, Screen screen) {
  if (kExercises.contains(screen)) {
    Selection selection = kExercises.at(screen);
    selection.Tenses = app->preferences.Tenses;
    selection.LinkVerbs = app->preferences.LinkVerbs;
    app.start(selection);
    return;
  }
  app.open(kAreas.at(screen));
  if (screen == ListEditor) app.run([&] { app->openListEditor(ListEditMode::Edit); });
  if (app->ThisScreen != screen) app.run([&] { app->showScreen(screen); });
}

}  // namespace parlemo
