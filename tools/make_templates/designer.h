// Designs one template: invents many patterns, tries each in several fill orders with the program's own fill
// and verbs, and keeps the one that fills reliably and looks best.
#pragma once

#include <optional>
#include <vector>

#include "crossing_risks.h"
#include "puzzles/grid_template.h"
#include "settings/random.h"

namespace parlemo::templates {

// What a template is made for.
struct Purpose {
  std::vector<WordPool> pools;  // it should fill from each of these
  CrossingRisks risks;
  int caution;
  int shortestSlot;
  int spareCrossingsPercent;  // beyond one to a slot, which is all that holding together takes
};

struct Design {
  GridTemplate grid;
  std::vector<int> fillPercents;  // by pool
  int merit;
};

class Designer {
public:
  explicit Designer(const VerbList& verbs);

  std::optional<Design> design(int sizeIndex, int number, Random& random) const;

private:
  // Closely knit, for selections with the présent in them.
  Purpose everyday_;
  // Without slots of three or four letters, for selections that have no such forms.
  Purpose longForms_;
};

}  // namespace parlemo::templates
