// The promises of the platform layer that a plain Qt widget would not keep.
#include <gtest/gtest.h>

#include "platform/buttons.h"
#include "platform/canvas.h"
#include "platform/lists.h"
#include "platform/message_box.h"
#include "platform/page_panel.h"
#include "platform/printer.h"
#include "platform/text_controls.h"
#include "platform/wait.h"
#include "support/robot.h"
#include "support/temp_folder.h"
#include "text/text.h"

namespace parlemo {
namespace {

class Platform : public testing::Test {
protected:
  void show() {
    window.SetFrame({50, 50, 400, 300});
    window.Show();
    robot.settle();
  }

  Robot robot;
  Window window;
};

TEST_F(Platform, ACanvasPaintsAgainOnlyForANewSizeAndOncePerHandler) {
  Canvas canvas;
  canvas.Create(window.Surface(), {0, 0, 10, 10});
  int paints = 0;
  canvas.Paint.connect([&](Graphics& g) {
    ++paints;
    canvas.SetFrame({0, 0, 200, 200});
    canvas.Refresh();
    g.ForeColor = kSelectionColor;
    g.FillRect(g.Bounds());
  });
  canvas.MouseDown.connect([&](Point) {
    canvas.Refresh();
    canvas.Refresh();
    return false;
  });
  show();
  EXPECT_EQ(paints, 2);
  EXPECT_EQ(robot.pixel(window, {199, 199}), kSelectionColor);
  robot.clickControl(canvas);
  EXPECT_EQ(paints, 3);

  // Until its handler has drawn it at a new size, a canvas covers all of it with its last drawing.
  canvas.SetFrame({0, 0, 300, 250});
  EXPECT_EQ(robot.pixel(window, {299, 249}), kSelectionColor);
}

TEST_F(Platform, OnlyAClaimedPressIsFollowedAndABareCanvasIsNotInTheWay) {
  Canvas canvas, bare;
  canvas.Create(window.Surface(), {100, 0, 200, 200});
  bare.Create(window.Surface(), {0, 0, 400, 300});
  std::string log;
  canvas.Paint.connect([](Graphics&) {});
  canvas.MouseDown.connect([&](Point point) { return log += "down ", point.x < 50; });
  canvas.MouseDrag.connect([&](Point) { log += "drag "; });
  canvas.MouseUp.connect([&](Point) { log += "up "; });
  show();
  for (const int x : {250, 110}) {
    robot.press(window, {x, 10});
    robot.moveTo(window, {x, 50});
    robot.release(window, {x, 50});
  }
  EXPECT_EQ(log, "down down drag up ");
}

TEST_F(Platform, AFieldsHandlerSeesEveryKeyFirstAndButtonsLeaveItTheFocus) {
  EditField field;
  PushButton button;
  field.Create(window.Surface(), {0, 0, 200, 24});
  button.Create(window.Surface(), {0, 50, 80, 24});
  std::vector<Key> keys;
  field.KeyDown.connect(
      [&](Key key) { return keys.push_back(key), key.code == U'x' || key.code == Key::Tab; });
  show();
  field.SetFocus();
  robot.clickControl(button);
  robot.key(window, U'a');
  robot.key(window, Key::Tab);
  robot.key(window, U'i', Modifier::Command);
  robot.commitText(window, "e\u0301x");
  EXPECT_EQ(keys, (std::vector<Key>{{U'a'}, {Key::Tab}, {U'i', true}, {U'é'}, {U'x'}}));
  EXPECT_EQ(field.Text(), "aé");

  robot.paste(window, "\U0001F600e\u0302\nb");
  EXPECT_EQ(field.Text(), "aé\U0001F600ê b");
  EXPECT_EQ(field.SelStart(), 6);
}

// Where an edge covers pixels in part, at a fractional scale factor, each pixel takes as much of the frame's
// colour as the frame covers of it: as much as when the frame is filled as a rectangle with a white one
// inside.
TEST_F(Platform, AFrameCoversEachPixelAsMuchAsItsShapeDoes) {
  constexpr int kLeeway = 2;  // of a colour's 255 steps, for rounding
  const std::pair<Rect, int> frames[] = {{{1, 1, 10, 8}, 1}, {{2, 3, 9, 7}, 1}, {{3, 2, 11, 12}, 2}};
  for (const double scale : {1.25, 1.5, 1.75}) {
    for (const auto& [frame, pen] : frames) {
      const auto drawing = [&](bool asFrame) {
        return drawnAt(scale, {16, 16}, [&](Graphics& g) {
          g.ForeColor = kBlack;
          g.PenWidth = pen;
          if (asFrame) return g.DrawRect(frame);
          g.FillRect(frame);
          g.ForeColor = kWhite;
          g.FillRect(frame.inset(pen, pen));
        });
      };
      const std::vector<Color> drawn = drawing(true), filled = drawing(false);
      int unlike = 0;
      for (size_t i = 0; i < drawn.size(); ++i) {
        for (const int shift : {0, 8, 16}) {
          const auto step = [&](Color color) { return static_cast<int>(color.rgb >> shift & 0xFF); };
          unlike += std::abs(step(drawn[i]) - step(filled[i])) > kLeeway;
        }
      }
      EXPECT_EQ(unlike, 0) << "at scale " << scale << ", frame at " << frame.left << ", " << frame.top;
    }
  }
}

// A group of round buttons is one stop, at the chosen button, or at the first that can take the focus where
// the chosen one cannot.
TEST_F(Platform, TabFollowsTheOrderGivenSpacePressesAndAClickLeavesTheFocusWhereItIs) {
  EditField field;
  CheckBox box, hidden;
  PushButton button, main;
  Canvas dial;
  RadioGroup<3> group;
  field.Create(window.Surface(), {0, 0, 200, 24});
  box.Create(window.Surface(), {0, 30, 100, 20}, "box");
  hidden.Create(window.Surface(), {0, 60, 100, 20}, "hidden");
  button.Create(window.Surface(), {0, 90, 80, 24}, "button");
  main.Create(window.Surface(), {100, 90, 80, 24}, "main");
  dial.Create(window.Surface(), {0, 120, 100, 30});
  for (RadioButton& round : group) round.Create(window.Surface(), {200, 30 + 30 * round.Index, 100, 20});
  std::string log;
  for (Button* control : std::initializer_list<Button*>{&box, &button, &main})
    control->Action.connect([&log, control] { log += control->Caption() + ' '; });
  dial.KeyDown.connect([&](Key key) { return log += std::to_string(key.code) + ' ', key.code == Key::Up; });
  field.KeyDown.connect([](Key key) { return key.code == Key::Return; });
  hidden.SetVisible(false);
  main.MakeDefault();
  group[0].SetVisible(false);
  group.Select(1);
  group[1].SetEnabled(false);
  SetTabOrder({&button, &hidden, &box, &group[0], &group[1], &group[2], &dial, &field});
  show();

  field.SetFocus();
  robot.clickControl(box);
  robot.clickControl(button);
  EXPECT_TRUE(field.HasFocus());
  robot.key(window, Key::Return);
  for (const char32_t key : {Key::Tab, U' ', Key::Tab, U' ', Key::Tab}) robot.key(window, key);
  EXPECT_TRUE(group[2].HasFocus());
  for (const char32_t key : {Key::Tab, Key::Up, Key::Return}) robot.key(window, key);
  EXPECT_TRUE(dial.HasFocus());
  robot.key(window, Key::Tab);
  EXPECT_TRUE(field.HasFocus());
  robot.key(window, Key::Tab, Modifier::Shift);
  EXPECT_TRUE(dial.HasFocus());
  EXPECT_EQ(log, "box button button box 30 13 main 9 ");
  EXPECT_FALSE(box.Value());
}

TEST_F(Platform, ActionComesOnlyFromTheUserAndAGroupMayBeAllOff) {
  RadioGroup<2> group;
  int actions = 0;
  for (RadioButton& button : group) {
    button.Create(window.Surface(), {0, 30 * button.Index, 100, 20});
    button.Action.connect([&] { ++actions; });
  }
  show();
  group.Select(0);
  robot.clickControl(group[1]);
  robot.clickControl(group[1]);
  EXPECT_EQ(actions, 2);
  EXPECT_TRUE(!group[0].Value() && group[1].Value());
  group.Select(-1);
  EXPECT_FALSE(group[1].Value());
}

TEST_F(Platform, AMarkGrowsWithLargeText) {
  constexpr int kLargeText = 22;
  CheckBox usual, large;
  usual.Create(window.Surface(), {0, 0, 150, 30}, "Usual");
  large.Create(window.Surface(), {0, 40, 150, 30}, "Large");
  large.SetTextSize(kLargeText);
  for (CheckBox* box : {&usual, &large}) box->SetValue(true);
  show();
  // Within the large mark, to the right of its tick, and beyond the usual one.
  const int beyondUsual = CheckBox::markSize(kStandardTextSize) + 2;
  EXPECT_EQ(robot.pixel(window, {beyondUsual, 15}), kWindowColor);
  EXPECT_EQ(robot.pixel(window, {beyondUsual, 55}), kSelectionColor);
}

// Left of the usual scroll bar, and within the large one.
TEST_F(Platform, AScrollBarGrowsWithLargeText) {
  constexpr int kLargeText = 22;
  Listbox usual, large;
  usual.Create(window.Surface(), {0, 0, 150, 100});
  large.Create(window.Surface(), {0, 150, 150, 100});
  large.SetTextSize(kLargeText);
  for (Listbox* list : {&usual, &large}) list->SetRows(std::vector<ListRow>(40, {{"row"}}));
  show();
  const int x = 150 - Listbox::trim(kLargeText).width + 2;
  EXPECT_EQ(robot.pixel(window, {x, 50}), kWhite);
  EXPECT_NE(robot.pixel(window, {x, 200}), kWhite);
}

// Every control whose drawing takes a size from its font: captions, marks, scroll bars, the menu's arrow and
// tab stops. The window keeps a message box's picture.
struct FontSample {
  explicit FontSample(Window& window) {
    button.Create(window.Surface(), {0, 0, 92, 28}, "Cancel");
    box.Create(window.Surface(), {0, 40, 150, 24}, "Pr\u00e9sent");
    round.Create(window.Surface(), {0, 70, 150, 24}, "Fill in verb endings");
    box.SetValue(true);
    round.SetValue(true);
    list.Create(window.Surface(), {160, 0, 150, 100});
    list.SetRows(std::vector<ListRow>(40, {{"row"}}));
    menu.Create(window.Surface(), {0, 100, 150, 26});
    menu.SetRows({"Chapter one"});
    menu.SetListIndex(0);
    field.Create(window.Surface(), {0, 140, 150, 24});
    field.SetText("mang\u00e9");
    label.Create(window.Surface(), {0, 170, 150, 24}, "Find");
    area.Create(window.Surface(), {160, 110, 230, 150});
    area.SetText("je\tparle\rnous\tparlons");
  }

  PushButton button;
  CheckBox box;
  RadioButton round;
  Listbox list;
  PopupMenu menu;
  EditField field;
  StaticText label;
  TextArea area;
};

// The controls and message boxes keep the program's own font. Qt's print dialog takes the desktop's, and
// draws a size in points as the same size in pixels: 15 points are 20 pixels at 96 dots an inch, where the
// arrow of its menu is larger than the usual one.
TEST_F(Platform, ControlsAndMessageBoxesLookTheSameUnderADesktopFontInPoints) {
  struct Pictures {
    std::vector<Color> controls;
    std::string message, print;
  };
  const TempFolder folder;
  const auto drawing = [&] {
    const FontSample sample(window);
    show();
    Pictures pictures{robot.pixels(window)};
    robot.dialogPicture = folder.path() / "message.png";
    MessageDialog{"Delete ?", "", "O.K.", true}.ShowModalWithin(window);
    pictures.message = readFile(robot.dialogPicture);
    robot.dialogPicture = folder.path() / "print.png";
    PrintPages(window, "Test", 1, [](Graphics&, int) {});
    pictures.print = readFile(robot.dialogPicture);
    return pictures;
  };
  const auto drawingUnder = [&](int size, DesktopFont::Unit unit) {
    const DesktopFont desktop(size, unit);
    return drawing();
  };
  const Pictures usual = drawing();
  const Pictures inPoints = drawingUnder(15, DesktopFont::Unit::Points);
  const Pictures inPixels = drawingUnder(20, DesktopFont::Unit::Pixels);
  EXPECT_TRUE(usual.controls == inPoints.controls) << "the controls";
  EXPECT_TRUE(usual.message == inPoints.message) << "the message box";
  EXPECT_TRUE(inPoints.print == inPixels.print) << "the print dialog";
  EXPECT_FALSE(usual.print == inPixels.print) << "the print dialog without the desktop's font";
}

// Around the rows, where it is seen also on an empty list or one with no row chosen.
TEST_F(Platform, AListShowsThatItHasTheFocus) {
  constexpr Color kFocusColor{0x0060C0};
  Listbox empty, unchosen;
  empty.Create(window.Surface(), {0, 0, 150, 100});
  unchosen.Create(window.Surface(), {200, 0, 150, 100});
  unchosen.SetRows(std::vector<ListRow>(3, {{"row"}}));
  show();
  const auto edge = [&](const Listbox& list) {
    return robot.pixel(window, {list.Left() + 2, list.Top() + list.Height() - 10});
  };
  for (Listbox* focused : {&unchosen, &empty}) {
    focused->SetFocus();
    robot.settle();
    for (const Listbox* list : {&empty, &unchosen})
      EXPECT_EQ(edge(*list), list == focused ? kFocusColor : kWhite) << list->Left();
  }
}

// Lines of capitals and descenders, so that any part of a line that is shown leaves ink.
TEST_F(Platform, ATextAreaEndsBelowItsLastWholeLine) {
  TextArea area;
  area.Create(window.Surface(), {});
  area.SetTextSize(16);
  area.SetText(text::join(std::vector<std::string>(40, "MMgjy MMgjy MMgjy"), "\r"));
  show();
  // The bottom rows of the area, inside its frame, left of its scroll bar.
  const auto inkAtFoot = [&](int height) {
    const std::vector<Color> pixels = robot.pixels(window);
    for (int y = height - 8; y < height - 2; ++y) {
      for (int x = 4; x < 150; ++x) {
        if (pixels[y * window.Width() + x] != kWhite) return true;
      }
    }
    return false;
  };
  for (int height = 120; height < 140; ++height) {
    area.SetFrame({0, 0, 200, height});
    robot.settle();
    EXPECT_FALSE(inkAtFoot(height)) << "height " << height;
  }
}

// Numbered, so that no two screens of them look alike.
std::string numberedLines(int first, int last) {
  std::vector<std::string> lines;
  for (int line = first; line <= last; ++line) lines.push_back(std::to_string(line) + " Mgj");
  return text::join(lines, "\r");
}

// Wherever the wheel, the arrows, a page step or a drag leave it, and after a new text size, the area shows
// what a fresh one shows of the text from some line on.
TEST_F(Platform, ATextAreaScrollsByWholeLines) {
  constexpr int kLastLine = 19;
  constexpr int kWidth = 200;
  TextArea scrolled, fresh;
  scrolled.Create(window.Surface(), {});
  fresh.Create(window.Surface(), {});
  show();
  for (const auto& [textSize, height] : {std::pair{14, 131}, {16, 150}, {22, 177}}) {
    SCOPED_TRACE(testing::Message() << "text " << textSize << ", height " << height);
    // The first line in view, or -1 if it is not a fresh area's.
    const auto firstLine = [&, height = height] {
      for (int line = 0; line <= kLastLine; ++line) {
        fresh.SetText(numberedLines(line, kLastLine));
        robot.settle();
        const std::vector<Color> pixels = robot.pixels(window);
        const auto row = [&](int y) { return pixels.begin() + y * window.Width(); };
        bool same = true;
        for (int y = 0; y < height && same; ++y)
          same = std::equal(row(y), row(y) + kWidth / 2, row(y) + kWidth);
        if (same) return line;
      }
      return -1;
    };
    for (TextArea* area : {&scrolled, &fresh}) area->SetTextSize(textSize);
    scrolled.SetFrame({0, 0, kWidth, height});
    fresh.SetFrame({kWidth, 0, kWidth, height});
    scrolled.SetText(numberedLines(0, kLastLine));
    const Point text{kWidth / 4, height / 2};
    const int bar = kWidth - 3;

    robot.wheel(window, text, 20);
    const int shown = kLastLine + 1 - firstLine();
    EXPECT_GT(shown, 3);
    robot.wheel(window, text, -20);
    EXPECT_EQ(firstLine(), 0);
    robot.wheel(window, text, 1);
    EXPECT_EQ(firstLine(), 3) << "a notch is three lines";
    robot.wheel(window, {2, 2}, -1);
    EXPECT_EQ(firstLine(), 0) << "also over the margin";

    robot.press(window, {bar, height / 4});
    robot.moveTo(window, {bar, height / 4 + 23});
    robot.release(window, {bar, height / 4 + 23});
    const int dragged = firstLine();
    EXPECT_GT(dragged, 0);
    robot.press(window, {bar, height - 3});
    robot.release(window, {bar, height - 3});
    EXPECT_EQ(firstLine(), dragged + 1) << "the lower arrow";
    robot.wheel(window, text, -20);
    robot.press(window, {bar, height * 3 / 4});
    robot.release(window, {bar, height * 3 / 4});
    EXPECT_EQ(firstLine(), shown) << "a page";

    for (TextArea* area : {&scrolled, &fresh}) area->SetTextSize(textSize + 3);
    EXPECT_GE(firstLine(), 0);
  }
}

TEST_F(Platform, AScrollBarsThumbStandsOutFromItsTrack) {
  TextArea area;
  area.Create(window.Surface(), {0, 0, 200, 200});
  area.SetText(text::join(std::vector<std::string>(100, "line"), "\r"));
  show();
  const auto green = [&](int y) { return static_cast<int>(robot.pixel(window, {192, y}).rgb >> 8 & 0xFF); };
  // Just below the upper arrow, and just above the lower one.
  EXPECT_GE(green(190 - 16) - green(16 + 10), 32);
}

TEST_F(Platform, AListReportsEachNewSelectionAtOnce) {
  Listbox list;
  list.Create(window.Surface(), {0, 0, 200, 100});
  list.RequireSelection();
  std::vector<int> changes;
  list.Change.connect([&] { changes.push_back(list.ListIndex()); });
  show();
  list.SetRows(std::vector<ListRow>(50, {{"row"}}));
  list.SetListIndex(40);
  list.SetListIndex(40);
  list.SetScrollPosition(37);
  for (int clicks = 0; clicks < 2; ++clicks) {
    robot.press(window, {10, 5}, Modifier::Command);
    robot.release(window, {10, 5}, Modifier::Command);
  }
  list.SetListIndex(50);
  list.SetRows({});
  robot.key(window, U'c', Modifier::Command);
  EXPECT_EQ(changes, (std::vector{40, 37, kNoRow}));
}

// What a page of controls was given before its widgets were made.
struct PageSample {
  explicit PageSample(Container page) {
    canvas.Create(page, {0, 0, 400, 300});
    canvas.Paint.connect([](Graphics& g) { g.FillRect(g.Bounds()); });
    canvas.AcceptFocus();
    canvas.KeyDown.connect([this](Key key) { return keys += static_cast<char>(key.code), true; });
    button.Create(page, {0, 0, 10, 10});
    button.SetFrame({250, 10, 100, 20});
    button.SetCaption("Press");
    button.Action.connect([this] { ++presses; });
    hidden.Create(page, {10, 40, 100, 20}, "Hidden");
    hidden.SetVisible(false);
    for (RadioButton& radio : group) radio.Create(page, {10, 70 + 20 * radio.Index, 100, 20});
    group.Select(1);
    field.Create(page, {10, 120, 100, 20});
    field.LimitText(3);
  }

  Canvas canvas;
  PushButton button;
  CheckBox hidden;
  RadioGroup<2> group;
  EditField field;
  int presses = 0;
  std::string keys;
};

// A page's widgets are made when it is first shown, or when one of its controls is first reached.
TEST_F(Platform, APageMadeLateHasWhatWasSetBeforeInTheOrderOfCreation) {
  PagePanel pages;
  pages.Create(window.Surface(), {0, 0, 400, 300}, 3);
  PageSample first(pages.Page(0)), turnedTo(pages.Page(1)), reached(pages.Page(2));
  show();
  reached.button.SetEnabled(true);
  for (PageSample* sample : {&first, &turnedTo, &reached}) {
    if (sample != &first) {
      EXPECT_FALSE(sample->button.IsShown());
      pages.SetValue(sample == &turnedTo ? 1 : 2);
      robot.settle();
    }
    EXPECT_EQ(robot.pixel(window, {200, 250}), kBlack);
    robot.clickControl(sample->button);
    EXPECT_EQ(sample->presses, 1) << "the button lies above the canvas made before it";
    const auto& group = sample->group;
    EXPECT_TRUE(!sample->hidden.IsShown() && group[1].Value() && !group[0].Value());
    sample->canvas.SetFocus();
    robot.key(window, U'k');
    sample->field.SetFocus();
    for (const char32_t letter : std::u32string_view(U"abcd")) robot.key(window, letter);
    EXPECT_EQ(sample->keys, "k");
    EXPECT_EQ(sample->field.Text(), "abc");
  }
}

TEST_F(Platform, ADrawerStaysBelowItsParent) {
  show();
  Window drawer(Window::Kind::Drawer, &window);
  drawer.SetFrame({50, 350, 400, 150});
  drawer.Show();
  window.SetFrame({80, 20, 500, 200});
  robot.settle();
  EXPECT_EQ(drawer.Frame(), (Rect{80, 220, 500, 150}));
  EXPECT_EQ(window.WindowFrame(), (Rect{80, 20, 500, 350}));
  drawer.Hide();
  EXPECT_EQ(window.WindowFrame(), (Rect{80, 20, 500, 200}));
}

TEST_F(Platform, AMessageBoxIsFalseOnlyForCancel) {
  show();
  robot.answers = {true, false};
  const MessageDialog question{"<b>Sure</b> ?", "One\r\rTwo", "O.K.", true};
  EXPECT_TRUE(question.ShowModalWithin(window));
  EXPECT_FALSE(question.ShowModal(window));
  EXPECT_EQ(robot.messages.at(1).explanation, question.Explanation);
}

TEST_F(Platform, PrintsEveryPageUnlessTheDialogIsCancelled) {
  show();
  std::vector<int> pages;
  const auto drawPage = [&](Graphics& g, int page) {
    pages.push_back(page);
    EXPECT_NEAR(g.Bounds().width, 540, 20);
    g.DrawString("page", {0, 20});
  };
  PrintPages(window, "Test", 2, drawPage);
  EXPECT_TRUE(pages.empty());

  const TempFolder folder;
  robot.printTo = folder.path() / "sheet.pdf";
  PrintPages(window, "Test", 2, drawPage);
  EXPECT_EQ(pages, (std::vector{0, 1}));
  EXPECT_NE(readFile(robot.printTo).find("/Count 2"), std::string::npos);
}

// The limits are the frame's, also with a drawer below it.
TEST_F(Platform, AFramePastTheSizeLimitsIsKeptWithinThem) {
  show();
  window.SetSizeLimits({300, 200}, {500, 400});
  Window drawer(Window::Kind::Drawer, &window);
  drawer.SetSize({400, 150});
  for (const bool withDrawer : {false, true}) {
    if (withDrawer) drawer.Show();
    for (const auto& [asked, given] : {std::pair{Size{600, 450}, Size{500, 400}}, {{100, 350}, {300, 350}}}) {
      window.SetSize(asked);
      robot.settle();
      EXPECT_EQ(window.Frame().size(), given);
    }
  }
}

// A run repeated from a seed meets the same ends of the same waits, however long each step has taken.
TEST_F(Platform, OnTheStoppedClockAWaitEndsOnlyOnceItsTimeHasPassed) {
  using namespace std::chrono_literals;
  const StoppedClock clock;
  std::string ended;
  Wait settling(60ms, [&] { ended += "settled "; });
  Wait answer(150ms, [&] {
    ended += "answered ";
    settling.start();
  });
  answer.start();
  settling.start();
  robot.letTimePass(59ms);
  EXPECT_EQ(ended, "");
  settling.start();
  robot.letTimePass(130ms);
  EXPECT_EQ(ended, "settled answered ");
  EXPECT_TRUE(settling.isActive());
  settling.stop();
  robot.letTimePass(1s);
  EXPECT_EQ(ended, "settled answered ");
}

}  // namespace
}  // namespace parlemo
