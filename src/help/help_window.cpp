#include "help/help_window.h"

#include "layout/design.h"
#include "layout/wnd_main.h"
#include "shell/drawing.h"
#include "shell/pictures.h"

namespace parlemo {
namespace {

constexpr Size kSmallestHelp{600, 100};
constexpr int kGap = 5;

struct HelpGeometry {
  Rect prev, close, title, accents, next, text;
};

HelpGeometry helpGeometry(const HelpWindow& window, Size area, const Graphics& g) {
  const Picture chevron = A1L().grownFor(g.TextSize);
  const int rowHeight = std::max(buttonSize(g, "").height, chevron.Height() + 2);
  const auto widthOf = [&g](const Button& button) { return buttonSize(g, button.Caption()).width; };
  const auto inRow = [rowHeight](int left, int width) { return Rect{left, kGap, width, rowHeight}; };
  const int turnWidth = chevron.Width() + widthOf(window.bnPrevNext[Turn::Next]) - kGap;

  HelpGeometry at;
  at.prev = inRow(kGap, turnWidth);
  at.close = inRow(at.prev.right() + kGap, widthOf(window.bnClose));
  at.next = inRow(area.width - kGap - turnWidth, turnWidth);
  at.accents = inRow(at.next.left - kGap - widthOf(window.bnAccent), widthOf(window.bnAccent));
  at.title = inRow(at.close.right(), at.accents.left - at.close.right()).inset(kGap, 0);
  const int textTop = at.prev.bottom() + kGap;
  at.text = {0, textTop, area.width, area.height - textTop};
  return at;
}

}  // namespace

HelpWindow::HelpWindow(Kind kind, Window& parent) : Window(kind, &parent) {
  SetTitle("Hints");
  SetSizeLimits(kSmallestHelp, kLargestWindow);

  createAll(Surface(), bnPrevNext, {{{}, "Prev"}, {{}, "Next"}});
  bnClose.Create(Surface(), {}, "Close help");
  edHead.Create(Surface(), {});
  bnAccent.Create(Surface(), {}, "Typing accents");
  edHints.Create(Surface(), {});

  connect(bnPrevNext, &BevelButton::Action, this, &HelpWindow::bnPrevNext_Action);
  connect(edHead.Paint, this, &HelpWindow::edHead_Paint);
  connect(bnClose.Action, this, &HelpWindow::bnClose_Action);
  connect(bnAccent.Action, this, &HelpWindow::bnAccent_Action);
  connect(Resized, this, &HelpWindow::Event_Resized);
}

void HelpWindow::GetHints(Screen screen) {
  ThisHintsIdx = screen;
  page_ = GetHintText(screen);
  ShowHints();
}

void HelpWindow::ShowHints() {
  edHead.Refresh();
  // Without the last paragraph's end, which would be empty lines to scroll through.
  const std::string text = renderHints(page_.Lines);
  edHints.SetText(text.substr(0, text.find_last_not_of(" \r") + 1));
}

void HelpWindow::layOut(int textSize) {
  const HelpGeometry at = helpGeometry(*this, {Width(), Height() - GripHeight()}, Graphics(textSize));
  const auto place = [textSize](Control& control, Rect frame) {
    control.SetTextSize(textSize);
    control.SetFrame(frame);
  };
  bnPrevNext[Turn::Prev].SetIcon(A1L().grownFor(textSize), BevelButton::IconPlace::Before);
  bnPrevNext[Turn::Next].SetIcon(A1R().grownFor(textSize), BevelButton::IconPlace::After);
  place(bnPrevNext[Turn::Prev], at.prev);
  place(bnClose, at.close);
  place(edHead, at.title);
  place(bnAccent, at.accents);
  place(bnPrevNext[Turn::Next], at.next);
  place(edHints, at.text);
  edHead.Refresh();
}

void HelpWindow::edHead_Paint(Graphics& g) {
  g.ForeColor = kWindowColor;
  g.FillRect(g.Bounds());
  g.ForeColor = kBlack;
  g.TextSize = edHead.TextSize();
  g.Bold = true;
  g.Underline = true;
  drawText(g, page_.ThisCaption, g.Bounds());
}

void HelpWindow::bnPrevNext_Action(BevelButton& button) {
  GetHints(turnPage(ThisHintsIdx, static_cast<Turn>(button.Index)));
}

}  // namespace parlemo
