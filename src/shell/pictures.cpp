#include "shell/pictures.h"

#include <map>

#include "text/embedded.h"

namespace parlemo {
namespace {

std::string_view svgOf(std::string_view name) {
  return embeddedFile("shell/pictures/" + std::string(name) + ".svg");
}

const Picture& picture(std::string_view name) {
  static std::map<std::string_view, Picture> loaded;
  const auto known = loaded.find(name);
  return known != loaded.end() ? known->second : loaded.emplace(name, svgOf(name)).first->second;
}

}  // namespace

std::string_view programIcon() { return svgOf("parlemo"); }

const Picture& TopVT() { return picture("verb_tests"); }
const Picture& TopVTx() { return picture("verb_tests_selected"); }
const Picture& TopLV() { return picture("linked_verbs"); }
const Picture& TopLVx() { return picture("linked_verbs_selected"); }
const Picture& TopCJ() { return picture("conjugate"); }
const Picture& TopCJx() { return picture("conjugate_selected"); }
const Picture& TopCW() { return picture("crosswords"); }
const Picture& TopCWx() { return picture("crosswords_selected"); }
const Picture& TopWG() { return picture("word_games"); }
const Picture& TopWGx() { return picture("word_games_selected"); }
const Picture& TopCL() { return picture("custom_lists"); }
const Picture& TopCLx() { return picture("custom_lists_selected"); }
const Picture& TopOP() { return picture("options"); }
const Picture& TopOPx() { return picture("options_selected"); }
const Picture& TopHP() { return picture("help"); }

const Picture& A1L() { return picture("previous"); }
const Picture& A1R() { return picture("next"); }

const Picture& ArrowDown() { return picture("arrow_down"); }
const Picture& ArrowLeft() { return picture("arrow_left"); }
const Picture& ArrowRight() { return picture("arrow_right"); }

const Picture& VTCorrect() { return picture("tick"); }
const Picture& VTWrong() { return picture("cross"); }
const Picture& VTCorrectSmall() { return picture("tick_small"); }
const Picture& VTWrongSmall() { return picture("cross_small"); }

}  // namespace parlemo
