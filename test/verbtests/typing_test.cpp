#include "verbtests/typing.h"

#include <gtest/gtest.h>

#include "support/driver.h"
#include "text/text.h"

namespace parlemo {
namespace {

// A bar stands for the caret.
std::string tidied(std::string_view typed, std::string_view finishedEnding = {}) {
  const auto halves = text::split(typed, "|");
  const Typing result = tidy({halves[0] + halves[1], text::length(halves[0])}, finishedEnding);
  return text::left(result.text, result.caret) + "|" + text::dropLeft(result.text, result.caret);
}

TEST(Typing, ComposesAccentsAndKeepsTheCaretAfterWhatWasTyped) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {R"(^a^e^i^o^u/e\a\e\u"a"e"i"u,c|)", "âêîôûéàèùäëïüç|"},
      {"^E,C|", "êç|"},
      {R"(^y/a"o\i, c^|)", R"(^y/a"o\i, c^|)"},
      {"^^a/^e|", "^â/ê|"},
      {"l^|e", "l|ê"},
      {"/e| allé", "é| allé"},
      {"é|t/e", "é|té"},
      {"  |abc", "|abc"},
      {"a    b|", "a b|"},
      {"a  |b", "a |b"},
      {"a | b", "a |b"},
      {"t’es s´est lave\u2011toi|", "t'es s'est lave-toi|"},
      {"\uFEFFpar\u00ADle|\u200B", "parle|"},
  };
  for (const auto& [typed, expected] : cases) EXPECT_EQ(tidied(typed), expected);
}

TEST(Typing, AMarkerInFrontOfAFinishedEndingWaitsForItsOwnLetter) {
  EXPECT_EQ(tidied("d/|entrer", "entrer"), "d/|entrer");
  EXPECT_EQ(tidied("d/e|entrer", "entrer"), "dé|entrer");
  EXPECT_EQ(tidied("veux ^|etre", "être"), "veux |être");
}

TEST(EditFields, RefuseKeysThatNoAnswerNeedsAndLeaveTheShortcutsAlone) {
  Driver app;
  app.open(NavButton::Conjugate);
  const EditField& field = app->vtEdit[Field::VerbSearch];
  app.run([&] { app->vtEdit[Field::VerbSearch].SetFocus(); });

  app.type(" S’1/e.t?Éıİ-\r,c");
  app.commitText("e\u0302");
  app.commitText("ß");
  EXPECT_EQ(field.Text(), "S'étÉİ-çê");

  for (const char32_t shortcut : {U'a', U'c', U'v', U'v'}) app.key(shortcut, Modifier::Command);
  EXPECT_EQ(field.Text(), "S'étÉİ-çêS'étÉİ-çê");
  app.key(U'z', Modifier::Command);
  EXPECT_EQ(field.Text(), "S'étÉİ-çê");
}

}  // namespace
}  // namespace parlemo
