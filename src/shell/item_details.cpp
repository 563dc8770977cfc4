#include "shell/item_details.h"

#include <algorithm>
#include <array>

#include "shell/drawing.h"

namespace parlemo {
namespace {

constexpr int kBoxCount = 3;
constexpr int kLeastGaps = 30;
constexpr double kMostGrowth = 200;

std::array<std::string, kBoxCount> detailsOf(const VerbList& verbs, const Item* item) {
  return {"English infinitive : " + (item ? verbs[item->Index].EngInfLong : ""),
          "Tense : " + (item ? item->TenseStr : ""), "Pronoun : " + (item ? item->PronounStr : "")};
}

}  // namespace

void drawItemDetails(Graphics& g, Rect band, const VerbList& verbs, const Item* item) {
  const auto texts = detailsOf(verbs, item);
  const auto needed = [&](const std::string& text) { return g.StringWidth(text + "xxxx"); };
  const double allNeeded = needed(texts[0]) + needed(texts[1]) + needed(texts[2]);
  const double room = band.width - kLeastGaps;
  const double scale = std::min(room / allNeeded, 1.0);
  const double growth = std::clamp((room - allNeeded) / kBoxCount, 0.0, kMostGrowth);
  const double gap = (band.width - allNeeded * scale - kBoxCount * growth) / (kBoxCount + 1);

  double left = band.left + gap;
  for (const std::string& text : texts) {
    const double width = needed(text) * scale + growth;
    drawCell(g, {whole(left), band.top, whole(width), band.height}, text, kHighlightColor);
    left += width + gap;
  }
}

}  // namespace parlemo
