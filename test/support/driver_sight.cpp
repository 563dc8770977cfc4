// What the driver sees: the texts on the canvases, and whether anything is in the way of anything else.
#include <sstream>

#include "support/driver.h"
#include "text/text.h"

namespace parlemo {
namespace {

constexpr int kSmallestLegibleSize = 7;

struct Thing {
  std::string name;
  Rect box;
};

// From the top of the capitals to the baseline, without the blanks at the ends.
SeenText locate(const DrawnText& drawn, Point origin) {
  Graphics g(drawn.size);
  g.Bold = drawn.bold;
  const int indent = whole(g.StringWidth(drawn.text.substr(0, drawn.text.find_first_not_of(' '))));
  const int height = drawn.size * 7 / 10;
  const Rect box{drawn.baseline.x + indent, drawn.baseline.y - height,
                 whole(g.StringWidth(text::trim(drawn.text))), height};
  return {drawn, box.movedBy(origin)};
}

std::vector<SeenText> textsOn(const Control& control) {
  std::vector<SeenText> seen;
  const auto* canvas = dynamic_cast<const Canvas*>(&control);
  if (!canvas || !canvas->IsShown()) return seen;
  for (const DrawnText& drawn : canvas->graphics.DrawnTexts())
    seen.push_back(locate(drawn, canvas->Frame().topLeft()));
  return seen;
}

bool captionFits(const Control& control) {
  const Graphics g(control.TextSize());
  const bool marked = dynamic_cast<const CheckBox*>(&control) || dynamic_cast<const RadioButton*>(&control);
  const int padding = marked ? CheckBox::markWidth(control.TextSize()) - 1
                      : dynamic_cast<const PushButton*>(&control) ? 6
                                                                  : 0;
  return control.Caption().empty() ||
         (g.StringWidth(text::trim(control.Caption())) + padding <= control.Width() &&
          g.TextHeight() <= control.Height());
}

std::ostream& operator<<(std::ostream& out, const Thing& thing) {
  return out << thing.name << " (" << thing.box.left << ", " << thing.box.top << ", " << thing.box.width
             << " x " << thing.box.height << ")";
}

}  // namespace

std::vector<SeenText> Driver::texts() const {
  std::vector<SeenText> seen;
  for (const Control* control : window_->Controls())
    std::ranges::move(textsOn(*control), std::back_inserter(seen));
  return seen;
}

std::string Driver::layoutFaults() const {
  std::ostringstream faults;
  std::vector<Thing> things;
  for (const Control* control : window_->Controls()) {
    for (const SeenText& seen : textsOn(*control)) {
      const Thing& thing = things.emplace_back(Thing{"text \"" + seen.text + '"', seen.box});
      if (!control->Frame().contains(seen.box)) faults << thing << " runs off its canvas\n";
      if (seen.size < kSmallestLegibleSize) faults << thing << " is too small to read\n";
    }
    if (!control->IsShown() || dynamic_cast<const Canvas*>(control)) continue;
    // Neighbours may share their border line.
    const Thing& thing =
        things.emplace_back(Thing{"control \"" + control->Caption() + '"', control->Frame().inset(1, 1)});
    if (!window_->Pages.Frame().contains(control->Frame())) faults << thing << " runs off the page\n";
    if (!captionFits(*control)) faults << thing << " is too small for its caption\n";
  }
  for (auto first = things.begin(); first != things.end(); ++first) {
    for (auto second = first + 1; second != things.end(); ++second) {
      if (first->box.intersects(second->box)) faults << *first << " overlaps " << *second << '\n';
    }
  }
  return faults.str();
}

}  // namespace parlemo
