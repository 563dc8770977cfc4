// Paints the four steps of the selection page, and places the controls that the set-up has sized.
#include <algorithm>

#include "layout/wnd_main.h"
#include "selection/offers.h"
#include "selection/selection_geometry.h"
#include "shell/drawing.h"
#include "shell/spacing.h"

namespace parlemo {
namespace {

constexpr int kRadioIndent = 6;
constexpr int kLeastPuzzleMargin = 10;
constexpr int kUnframedEndShares = 2;  // above and below check boxes that have a whole step to themselves

constexpr PerTense<std::string_view> kExamples = {
    {"I eat", "I used to eat", "I will eat", "I would eat", "I have eaten", "I had eaten",
     "I will have eaten", "I would have eaten", ".. that I may eat", ".. that I may have eaten",
     "eat - let's eat", "eating", "(have/had ...) eaten", "I ate", "to eat"}};
constexpr std::array kMoreTensesHint = {"For more tenses, click the Options",
                                        "button at the top of the screen"};
constexpr std::array kGameNotes = {"(anagrams)", "(move the definitions)", "(replace coded letters)",
                                   "(select letters to make words)"};
constexpr std::array kSearchNotes = {"(Forward directions only)", "(Words in all directions)"};

std::vector<int> rowCounts(const auto& blocks) {
  std::vector<int> counts;
  counts.reserve(blocks.size());
  for (const auto& block : blocks) counts.push_back(static_cast<int>(block.size()));
  return counts;
}

// Where choices begin that share a left edge, with the widest of them in the middle of the area.
int centeredLeft(Rect area, const auto& choices) {
  return area.centered(std::ranges::max_element(choices, {}, &Control::Width)->Frame().size()).left;
}

// Each public method fills the body of one step box.
class StepPainter {
public:
  StepPainter(wndMain& owner, Graphics& graphics) : window(owner), g(graphics) {}

  void tenses(Rect body) {
    const TenseBlocks offered = offeredTenses(window.mode, window.preferences);
    const bool hint = !std::ranges::all_of(window.preferences.TenseGroups, std::identity());
    std::vector<int> counts = rowCounts(offered);
    if (hint) counts.push_back(kMoreTensesHint.size());
    const std::vector<Block> blocks = framed(stackedBlocks(body, counts, rowHeight));

    const auto [boxes, examples] = tenseColumns(body);
    for (size_t block = 0; block < offered.size(); ++block) {
      for (auto row = blocks[block].rows.begin(); const Tense tense : offered[block]) {
        place(window.vt0cbTense[tense], *row, boxes);
        annotate(kExamples[tense], *row++, examples);
      }
    }
    if (!hint) return;
    g.ForeColor = kBlack;
    for (auto row = blocks.back().rows.begin(); const auto* line : kMoreTensesHint) drawText(g, line, *row++);
  }

  void firstVerbs(Rect body) {
    const std::vector<Rect> rows = spreadRows(body, kLinkVerbCount, rowHeight, kUnframedEndShares);
    const int left = centeredLeft(body, window.vt0cbLV);
    for (CheckBox& box : window.vt0cbLV) place(box, rows[box.Index], left);
  }

  void pronouns(Rect body) {
    constexpr int kRows = kPersonCount / 2;
    const std::vector<Rect> rows = spreadRows(body, kRows, rowHeight, kUnframedEndShares);
    const auto [singular, plural] = tenseColumns(body);
    for (CheckBox& box : window.vt0cbPronoun)
      place(box, rows[box.Index % kRows], box.Index < kRows ? singular : plural);
  }

  void verbSource(Rect body) {
    const VerbTypeBlocks offered = offeredVerbTypes(window.mode);
    PopupMenu& menu = window.vt0pmCustomLists;
    const auto geometry = verbSourceGeometry(body, rowCounts(offered), rowHeight, menu.Height());
    const int radios = geometry.groupsRow.left + kRadioIndent;
    place(window.vt0rbList[VerbSource::Groups], geometry.groupsRow, radios);
    verbTypes(offered, geometry.groups);
    place(window.vt0rbList[VerbSource::CustomList], geometry.listRow, radios);
    DrawBox(g, geometry.listFrame, kFrameColor);
    center(menu, geometry.listFrame);
  }

  void puzzleVerbTypes(Rect body) {
    const VerbTypeBlocks offered = offeredVerbTypes(window.mode);
    verbTypes(offered, blocksSideBySide(body, rowCounts(offered), rowHeight));
  }

  void testTypeAndStart(Rect body) {
    window.placeOnPage(window.vt0gbTest, body);
    constexpr int kTestTypes = 2;
    constexpr int kStartShares = 2;  // one above the button and one below
    const auto radios = std::span(window.vt0rbTest).first<kTestTypes>();
    Bands bands(body, kTestTypes * rowHeight + window.vt0bnStart.Height(), kTestTypes + kStartShares);
    for (RadioButton& radio : radios) {
      bands.skip(1);
      place(radio, bands.take(rowHeight), centeredLeft(body, radios));
    }
    start(bands.take(window.vt0bnStart.Height(), kStartShares));
  }

  void games(Rect body) {
    window.placeOnPage(window.vt0gbTest, body);
    const std::vector<Rect> rows = spreadRows(body, kGameNotes.size(), rowHeight);
    const auto [radios, notes] =
        spreadColumns(body, window.vt0rbTest.front().Width(), whole(g.StringWidth(kGameNotes.back())));
    for (RadioButton& radio : window.vt0rbTest) {
      place(radio, rows[radio.Index], radios);
      annotate(kGameNotes[radio.Index], rows[radio.Index], notes);
    }
  }

  void puzzleTypes(Rect body) {
    auto& radios = window.vt0rbXWord;
    const PuzzleFrames frames = puzzleFrames(body);
    const int margin = std::max((body.width / 2 - radios.front().Width()) / 2, kLeastPuzzleMargin);
    const int left = frames.freeCrossword.left + margin;

    place(radios[PuzzleType::FreeCrossword], frames.freeCrossword, left);
    framedSpinner(Spin::FreeWords, frames.freeCrossword, margin);
    place(radios[PuzzleType::StandardCrossword], frames.standardCrossword, left);
    framedSpinner(Spin::GridSize, frames.standardCrossword, margin);

    const std::vector<Rect> pairs = spreadRows(frames.wordSearches, kSearchNotes.size(), 2 * rowHeight);
    for (size_t search = 0; search < pairs.size(); ++search) {
      const Grid lines{pairs[search], 1, 2};
      place(radios[indexOf(PuzzleType::SearchForward) + search], lines.cell(0, 0), left);
      annotate(kSearchNotes[search], lines.cell(0, 1), left + CheckBox::markWidth(g.TextSize));
    }
    framedSpinner(Spin::SearchWords, frames.wordSearches, margin);
  }

  void start(Rect body) { center(window.vt0bnStart, body); }

  // Each step places its controls in reading order, top to bottom and left to right, and Tab follows it.
  std::vector<Control*> readingOrder;

private:
  TwoColumns tenseColumns(Rect body) const {
    return spreadColumns(body, window.vt0cbTense[Tense::CondPasse].Width(),
                         whole(g.StringWidth(kExamples[Tense::SubjPasse])));
  }

  void verbTypes(const VerbTypeBlocks& offered, const std::vector<Block>& blocks) {
    for (auto types = offered.begin(); const Block& block : framed(blocks)) {
      const int left = centeredLeft(block.frame, window.vt0cbVerbTypes);
      for (auto row = block.rows.begin(); const VerbType type : *types++)
        place(window.vt0cbVerbTypes[type], *row++, left);
    }
  }

  std::vector<Block> framed(std::vector<Block> blocks) {
    for (const Block& block : blocks) DrawBox(g, block.frame, kFrameColor);
    return blocks;
  }

  void framedSpinner(Spin spin, Rect frame, int margin) {
    DrawBox(g, frame, kFrameColor);
    window.placeSpinner(spin, frame, frame.right() - margin - window.SpinCanvas[spin].Width());
    readingOrder.push_back(&window.SpinCanvas[spin]);
  }

  void place(Control& control, Rect row, int left) {
    window.placeInRow(control, row, left);
    readingOrder.push_back(&control);
  }

  void center(Control& control, Rect area) {
    window.centerIn(control, area);
    readingOrder.push_back(&control);
  }

  void annotate(std::string_view text, Rect row, int left) {
    g.ForeColor = kBlack;
    g.DrawString(text, {left, g.CaptionBaseline(row)});
  }

  wndMain& window;
  Graphics& g;
  int rowHeight = window.vt0cbTense.front().Height();
};

struct Step {
  std::string_view title;
  void (StepPainter::*fill)(Rect body);
};

constexpr Step kPronouns{"Step 2 - Select the pronouns to be included in the test", &StepPainter::pronouns};
constexpr Step kVerbTypes{"Step 3 - Select the verb types to be included", &StepPainter::verbSource};
constexpr Step kTestType{"Step 4 - Select the test type and start the test", &StepPainter::testTypeAndStart};

// In the order of ExerciseMode.
constexpr Step kSteps[][4] = {
    {{"Step 1 - Select the tenses to be included in the test", &StepPainter::tenses},
     kPronouns,
     kVerbTypes,
     kTestType},
    {{"Step 1 - Select first (conjugated) verbs to include", &StepPainter::firstVerbs},
     kPronouns,
     {"Step 3 - Selection for the 2nd (infinitive) verb", &StepPainter::verbSource},
     kTestType},
    {{"Step 1 - Select the tenses to be included in the puzzle", &StepPainter::tenses},
     {"Step 2 - Select the verb types to be included", &StepPainter::puzzleVerbTypes},
     {"Step 3 - Select the puzzle type", &StepPainter::puzzleTypes},
     {"Step 4 - Start the puzzle", &StepPainter::start}},
    {{"Step 1 - Select the tenses to be included in the game", &StepPainter::tenses},
     {"Step 2 - Select the game", &StepPainter::games},
     kVerbTypes,
     {"Step 4 - Start the game", &StepPainter::start}},
};

}  // namespace

void wndMain::vt0Canvas_Paint(Graphics& g) {
  const Rect page = coverPage(vt0Canvas);
  g.ForeColor = kBehindBoxesColor;
  g.FillRect(page);
  g.TextSize = preferences.MainFont;

  StepPainter painter(*this, g);
  const std::array<Rect, 4> boxes = stepBoxes(page);
  for (auto box = boxes.begin(); const Step& step : kSteps[indexOf(mode)]) {
    DrawBox(g, *box, kFrameColor, ColorBox, step.title, HeadHeight);
    (painter.*step.fill)(bodyOf(*box++, HeadHeight));
  }
  SetTabOrder(painter.readingOrder);
}

}  // namespace parlemo
