// The main window, as a table of contents: for each page its controls, its state and its methods. The
// controls are created in this folder; the methods are defined in the folder that each heading names.
//
// The handler of event E of control C is C_E. A page's Update…Screen runs at every switch to one of its
// screens, after every resize and after every change of the text size.
#pragma once

#include <memory>

#include "engine/verb_list.h"
#include "exercises/verb_test_data.h"
#include "layout/environment.h"
#include "layout/screens.h"
#include "platform/buttons.h"
#include "platform/canvas.h"
#include "platform/lists.h"
#include "platform/page_panel.h"
#include "platform/text_controls.h"
#include "platform/window.h"
#include "settings/settings_file.h"

namespace parlemo {

inline constexpr Size kSmallestWindow{800, 578};
inline constexpr Size kLargestWindow{2000, 2000};

class Help;
struct PuzzleGeometry;

class wndMain : public Window {
public:
  // Reads the settings, opens the window and shows the first screen.
  explicit wndMain(Environment surroundings);

  // ---- What the program owns

  Environment environment;
  SettingsFile settingsFile{environment.folders};
  Preferences preferences;
  VerbList verbs;
  VerbTestData testData;

  // ---- The frame: shell/

  Canvas TopCanvas;
  PagePanel Pages;
  ControlArray<Canvas, 8> TopBtn;

  Screen ThisScreen = Screen::VerbTestSelection;
  NavButton ThisBtn = NavButton::VerbTests;
  ExerciseMode mode = ExerciseMode::VerbTests;  // of the selection page and the exercise pages
  int HeadHeight = 20;                          // of heading bands and of the titles of boxes
  int FontMax = kTextSizes.lowest;              // the largest text size that the window can show

  void Pages_Open();
  void Event_Open();
  void Event_Activate();
  bool Event_CancelClose();
  void Event_Close();
  bool hasUnsavedList() const;
  // Writes these settings as a close would, at any moment: the window as the user has it, without what help
  // has done to it, and the list that the user saves as shown. Returns why they could not be, in which case
  // the file is as it was. After a write, or a refusal for the other copy's change, the lists are those of
  // the file. A damaged file that the write kept aside is told of at once.
  std::optional<WriteFault> writeSettings(Preferences& settings, const std::string& savedList = {});
  DiskCalls diskCalls() const;
  // Of settings that a write refused for the other copy's change: the page shows the lists of the file.
  void takeListsOf(const Preferences& settings);
  // At once, under this title: what went wrong, what it left, and what to mend before it is done `again`.
  void tellOfFailedWrite(const WriteFault& fault, std::string_view title, std::string_view situation,
                         std::string_view again = "");
  // Of a write that stands, though a power cut may undo it: `done` says what it did.
  void tellOfUnsyncedWrite(const faults::NotSynced& fault, std::string_view done);
  // Of a file that a write found damaged and kept aside, as the start tells of one; `written` if the write
  // then landed.
  void tellOfDamageFoundByAWrite(const Damage& damage, bool written);
  // Once, at start-up, if the settings file was damaged or could not be read.
  void tellOfDamagedSettings();

  // The new screen is set up when this returns.
  void showScreen(Screen screen);
  // Ends the start-up pages: from here on the settings are saved.
  void showNavigation();
  void Pages_Change();
  void UpdatePages();
  void SetTheFocus();

  void ResizeTop();
  void TopBtn_Paint(Canvas& button, Graphics& g);
  bool TopBtn_MouseDown(Canvas& button, Point click);
  void TopCanvas_Paint(Graphics& g);

  // A resize that is not the user's: its frame is taken as it is, and the text keeps this size if it fits.
  struct PlannedResize {
    Size size;
    int textSize;
  };
  std::optional<PlannedResize> plannedResize;

  void CheckResize();
  void Event_Resized();
  void markWindowPreset();
  // The largest text size at which `measuringText` fits half the window's width and 23 lines fit the page.
  int largestTextSize(std::string_view measuringText);
  // Sets MainFont and HeadHeight; the page follows at its next set-up.
  void setMainFont(int size);
  Rect mainScreenArea() const { return environment.screens().front(); }

  // The first step of a page's paint. Returns the page in the canvas's own coordinates.
  Rect coverPage(Canvas& canvas) const;
  // `frame` is in the coordinates of a canvas that covers the page.
  void placeOnPage(Control& control, Rect frame) const;
  // These two keep the control's size, and put it in the middle of the row's or the area's height.
  void placeInRow(Control& control, Rect row, int left) const;
  void centerIn(Control& control, Rect area) const;

  // False only if Cancel was offered and pressed. The first is a sheet on the window.
  bool OKCancelMessage(std::string_view message, std::string_view explanation, bool offerCancel);
  bool OKCancelModal(std::string_view message, std::string_view explanation, bool offerCancel);

  // ---- The selection page and the spinners: selection/

  Canvas vt0Canvas;
  ControlArray<CheckBox, kTenseCount> vt0cbTense;
  ControlArray<CheckBox, kPersonCount> vt0cbPronoun;
  ControlArray<CheckBox, kVerbTypeCount> vt0cbVerbTypes;
  ControlArray<CheckBox, kLinkVerbCount> vt0cbLV;
  Canvas vt0gbTest;
  RadioGroup<4> vt0rbTest;
  RadioGroup<4> vt0rbXWord;
  RadioGroup<2> vt0rbList;
  PopupMenu vt0pmCustomLists;
  PushButton vt0bnStart;
  ControlArray<Canvas, kSpinCount> SpinCanvas;
  ControlArray<UpDownArrows, kSpinCount> Spinner;

  void UpdateMainScreen();
  void vt0Canvas_Paint(Graphics& g);
  void vt0cbTense_Action(CheckBox& box);
  void vt0cbPronoun_Action(CheckBox& box);
  void vt0cbVerbTypes_Action(CheckBox& box);
  void vt0cbLV_Action(CheckBox& box);
  void vt0rbTest_Action(RadioButton& button);
  void vt0rbXWord_Action(RadioButton& button);
  void vt0rbList_Action(RadioButton& button);
  void vt0pmCustomLists_Change();
  void vt0bnStart_Action();
  void SpinCanvas_Paint(Canvas& face, Graphics& g);
  void Spinner_Up(UpDownArrows& arrows);
  void Spinner_Down(UpDownArrows& arrows);
  bool SpinCanvas_KeyDown(Canvas& face, Key key);
  // Also sizes the spinner for the text size.
  void showSpinner(Spin spin, bool shown);
  // In the middle of the row's height.
  void placeSpinner(Spin spin, Rect row, int left);

  // Each either shows a new exercise on its page, or says why not, changes nothing and returns false.
  bool startExercise(const Selection& selection);
  bool startAnotherExercise();
  bool showExerciseUnless(const std::optional<Refusal>& refusal);
  void returnToSelection();

  // ---- The two test pages and all edit fields: verbtests/

  Canvas vt1Canvas;
  Canvas vt1CanvasAns;
  ControlArray<PushButton, 8> vt1bn;
  ControlArray<PushButton, 2> vt1bnAdd;
  Canvas vt2Canvas;
  ControlArray<PushButton, 6> vt2bn;
  ControlArray<EditField, kFieldCount> vtEdit;

  int SelectedVTRow = 0;     // the answer row that gets the focus back
  std::string Vt1ThisTyped;  // the unfinished answer, while earlier items are reviewed

  void UpdateTest1Screen();
  void vt1Canvas_Paint(Graphics& g);
  bool vt1Canvas_MouseDown(Point click);
  void vt1CanvasAns_Paint(Graphics& g);
  void vt1bn_Action(PushButton& button);
  void vt1bnAdd_Action(PushButton& button);
  Item& currentItem() { return testData.exercise.items[testData.exercise.ShowTestNo]; }
  void checkAndContinue();
  void showItem(int number);
  void refreshScores();

  void UpdateTest2Screen();
  void vt2Canvas_Paint(Graphics& g);
  bool vt2Canvas_MouseDown(Point click);
  void vt2bn_Action(PushButton& button);
  void checkRowAndMoveOn(int row);
  void focusRow(int row);
  void PrintVT();

  void vtEdit_TextChange(EditField& field);
  bool vtEdit_KeyDown(EditField& field, Key key);
  bool vtEdit_MouseDown(EditField& field, Point click);

  // ---- The conjugation page: conjugation/

  Canvas cn0Canvas;
  Listbox cn0lbVerbs;
  BevelButton cn0bnClear;
  ControlArray<CheckBox, 8> cn0cbVerbTypes;
  RadioGroup<2> cn0rbList;
  PopupMenu cn0pmCustomLists;
  BevelButton cn0bnClose;
  PushButton cn0bnPrint;

  std::optional<Tense> ConjMode;  // the tense whose rule is shown in place of the table
  bool cn0VerbChosen = false;  // the verb shown was clicked or stepped to in the list after the last search

  // The verb selected in the list, if any.
  const Verb* conjugatedVerb() const;
  void FillVerbSelectBox();
  void UpdateCNScreen();
  // Shows the rule of a tense, or else the table, each with its own controls.
  void ResetConj(std::optional<Tense> rule = {});
  void cn0Canvas_Paint(Graphics& g);
  bool cn0Canvas_MouseDown(Point click);
  void cn0lbVerbs_Change();
  bool cn0lbVerbs_KeyDown(Key key);
  void cn0bnClear_Action();
  void cn0cbVerbTypes_Action(CheckBox& box);
  void cn0rbList_Action(RadioButton& button);
  void cn0pmCustomLists_Change();
  void cn0bnClose_Action();
  void cn0bnPrint_Action();
  // The search field's own share of vtEdit_TextChange and vtEdit_KeyDown.
  void searchVerb();
  void verbSearchKey(Key key);

  // ---- The print-selection page: conjugation/

  Canvas cn1Canvas;
  ControlArray<CheckBox, kVerbTypeCount> cn1cbVerbTypes;
  ControlArray<Listbox, 2> cn1lbVerbs;
  ControlArray<Canvas, 2> cn1CanvasHeader;
  ControlArray<StaticText, 2> cn1Text;
  ControlArray<BevelButton, 4> cn1bnMove;
  RadioGroup<6> cn1rbTense;
  PushButton cn1bnPrint;
  PushButton cn1bnReturn;

  VerbSet verbsToPrint;

  void UpdateCNPrintScreen();
  void cn1Canvas_Paint(Graphics& g);
  void cn1cbVerbTypes_Action(CheckBox& box);
  void cn1lbVerbs_GotFocus(Listbox& list);
  void cn1bnMove_Action(BevelButton& button);
  void cn1rbTense_Action(RadioButton& button);
  void cn1bnPrint_Action();
  void cn1bnReturn_Action();
  void PrintCJ1();

  // ---- The puzzle page: crossword/

  Canvas cw1Canvas;
  ControlArray<BevelButton, 9> cw1bn1;
  ControlArray<PushButton, 6> cw1bn;

  std::array<std::string, 2> MaxText;  // the widest text of each list
  Picture CWBack;                      // what stays the same while the puzzle is solved

  void UpdateCWScreen();
  PuzzleGeometry puzzleGeometry() const;
  void CreateCWBack();
  void cw1Canvas_Paint(Graphics& g);
  bool cw1Canvas_MouseDown(Point click);
  void cw1Canvas_MouseDrag(Point pointer);
  void cw1Canvas_MouseUp(Point pointer);
  bool cw1Canvas_KeyDown(Key key);
  void cw1bn1_Action(BevelButton& button);
  void cw1bn_Action(PushButton& button);
  void PrintCW(bool answer);

  // ---- The two word-game pages: wordgames/

  Canvas wg1Canvas;
  ControlArray<BevelButton, 6> wg1bnShowEng, wg1bnDetails, wg1bnClue, wg1bnFill, wg1bnCheck;
  ControlArray<PushButton, 4> wg1bn;
  Canvas wg2Canvas;
  ControlArray<PushButton, 4> wg2bn;

  WordGame ThisWordGame = WordGame::ScrambledWords;

  void UpdateWG1Screen();
  void wg1Canvas_Paint(Graphics& g);
  bool wg1Canvas_MouseDown(Point click);
  void wg1bnShowEng_Action(BevelButton& button);
  void wg1bnDetails_Action(BevelButton& button);
  void wg1bnClue_Action(BevelButton& button);
  void wg1bnFill_Action(BevelButton& button);
  void wg1bnCheck_Action(BevelButton& button);
  void wg1bn_Action(PushButton& button);

  void UpdateWG2Screen();
  void wg2Canvas_Paint(Graphics& g);
  bool wg2Canvas_MouseDown(Point click);
  void wg2bn_Action(PushButton& button);

  // ---- The custom-list page and the list editor: lists/

  Canvas cl0Canvas;
  Listbox cl0lbLists;
  ControlArray<PushButton, 4> cl0bnTop;
  Canvas cl1Canvas;
  ControlArray<CheckBox, kVerbTypeCount> cl1cbVerbTypes;
  ControlArray<Listbox, 2> cl1lbVerbs;
  ControlArray<Canvas, 2> cl1CanvasHeader;
  ControlArray<StaticText, 2> cl1Text;
  ControlArray<BevelButton, 4> cl1bnMove;
  StaticText cl1lblName;
  PushButton cl1bnSave;
  PushButton cl1bnCancel;

  VerbSet InThis2;  // the editor's working copy of a list

  void UpdateCLScreen();
  void cl0Canvas_Paint(Graphics& g);
  void cl0lbLists_Change();
  void cl0bnTop_Action(PushButton& button);
  void deleteCurrentList();

  void openListEditor(ListEditMode editMode);
  void UpdateCL1Screen();
  void cl1Canvas_Paint(Graphics& g);
  void cl1cbVerbTypes_Action(CheckBox& box);
  void cl1lbVerbs_GotFocus(Listbox& list);
  void cl1bnMove_Action(BevelButton& button);
  void cl1bnSave_Action();
  void cl1bnCancel_Action();
  // The name field's own share of vtEdit_TextChange.
  void listNameChanged();

  // ---- The options page and the word-search page behind it: lists/

  Canvas op0Canvas;
  ControlArray<CheckBox, kTenseGroupCount> op0cbTenseGroups;
  RadioGroup<kWindowPresets.size()> op0rbScreen;
  CheckBox op0cbOverview;
  Canvas op1Canvas;
  Canvas op1CanvasHeader;
  StaticText op1Text;
  BevelButton op1bnClear;
  ControlArray<PushButton, 2> op1bnSearch;
  Listbox op1List;
  PushButton op1bnReturn;

  void UpdateOPScreen();
  void op0Canvas_Paint(Graphics& g);
  void op0cbTenseGroups_Action(CheckBox& box);
  void op0rbScreen_Action(RadioButton& button);
  void op0cbOverview_Action();

  void UpdateOP1Screen();
  void op1Canvas_Paint(Graphics& g);
  void op1CanvasHeader_Paint(Graphics& g);
  void op1bnClear_Action();
  void op1bnReturn_Action();

  // ---- The overview and the first-run set-up: help/

  Canvas ovCanvas;
  ControlArray<CheckBox, kTenseGroupCount + 1> ovcb;  // the last is "Show overview on startup"
  RadioGroup<kWindowPresets.size()> ovrb;
  PushButton ovbnContinue;
  Canvas opFontCanvas;  // never shown: it only measures text

  OverviewPage OverviewNo = OverviewPage::Text;

  void UpdateOVScreen();
  void ovCanvas_Paint(Graphics& g);
  void ovcb_Action(CheckBox& box);
  void ovrb_Action(RadioButton& button);
  void ovbnContinue_Action();

  // ---- The help windows: help/

  std::shared_ptr<Help> help;  // from the first press on "Help"

  void openHelp();
  // Turns open help to the page of ThisScreen.
  void turnHelpToScreen();
  // After a resize, before the page is laid out: where the window manager keeps the window too short for
  // the page and the drawer, help takes less room. True if it has changed.
  bool fitHelpToWindow();
  // After a change of the text size.
  void fitHelpText();
  // Puts into `kept` the frame and the text size that the user would have without help.
  void storeFrameWithoutHelp(Preferences& kept) const;

private:
  void Layout();
  void CreateControls();
  Container page(Page which) const { return Pages.Page(indexOf(which)); }
  void createSelectionPage();
  void createSelectionBoxes();
  void createSelectionChoices();
  void createOneVerbPage();
  void createTwentyRowPage();
  void createConjugationPage();
  void createPrintSelectionPage();
  void createPuzzlePage();
  void createLetterGamesPage();
  void createMatchWordsPage();
  void createCustomListPage();
  void createListEditorPage();
  void createOptionsPage();
  void createSearchForWordsPage();
  void createOverviewPage();
  void createSpinner(Page on, Spin spin, Rect face, Point arrows);
};

}  // namespace parlemo
