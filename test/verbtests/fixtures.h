// Tests whose items are known beforehand.
#pragma once

#include <algorithm>

#include "support/driver.h"
#include "text/text.h"

namespace parlemo {

inline Item formOf(Driver& app, std::string_view verb, Tense tense = Tense::Present,
                   Person person = Person::Je) {
  return makeItem(app->verbs, app->verbs.find(verb), tense, person);
}

inline Item phraseOf(Driver& app, FirstVerb first, std::string_view verb) {
  return LinkVerbsCalc(app->verbs, first, app->verbs.find(verb), Person::Je);
}

// The test begins with these items, and is of their kind.
inline void startTest(Driver& app, TestType type, const std::vector<Item>& items) {
  app.start(
      {.mode = items.front().LinkVerb ? ExerciseMode::LinkVerbs : ExerciseMode::VerbTests, .testType = type});
  std::ranges::copy(items, app->testData.exercise.items.begin());
  app.run([&] { app->showScreen(app->ThisScreen); });
}

// The last mark beside the one-verb page's answer: green for a tick and red for a cross.
inline std::string markBesideAnswer(Driver& app) {
  const Rect box = app->vt1CanvasAns.Frame();
  for (int x = box.right() - 1; x > box.left; --x) {
    const Color color = app.pixel({x, box.center().y});
    const int greenOverRed = static_cast<int>(color.rgb >> 8 & 0xFF) - static_cast<int>(color.rgb >> 16);
    if (std::abs(greenOverRed) > 60) return greenOverRed > 0 ? "tick" : "cross";
  }
  return "none";
}

// For each text that an item has, the item of the whole verb table in which it is longest.
inline std::vector<Item> longestItems(const VerbList& verbs, ExerciseMode mode) {
  const auto lengths = [&](const Item& item) {
    const Verb& verb = verbs[item.Index];
    return std::array{verb.Infinitive.size(), verb.EngInfLong.size(), item.TenseStr.size(),
                      item.EngTrans.size(),   item.StemStr.size(),    item.wholeAnswer().size()};
  };
  std::vector<Item> longest(lengths({}).size());
  const auto consider = [&](const Item& item) {
    for (size_t i = 0; i < longest.size(); ++i) {
      if (longest[i].Answer.empty() || lengths(item)[i] > lengths(longest[i])[i]) longest[i] = item;
    }
  };
  for (int index = 0; index < verbs.nVerbs(); ++index) {
    if (verbs[index].ThirdPerson != Impersonal::No) continue;
    if (mode == ExerciseMode::LinkVerbs) {
      consider(LinkVerbsCalc(verbs, FirstVerb::Commencer, index, Person::Vous));
    } else {
      for (const Tense tense : kFiniteTenses) consider(makeItem(verbs, index, tense, Person::Vous));
    }
  }
  return longest;
}

// The layout's faults in small and large windows, each with the largest text that it allows.
inline std::string faultsAtAllSizes(Driver& app) {
  std::string faults;
  for (const Size size : {Size{1000, 678}, {1150, 800}, {2000, 1200}, {2000, 578}, {800, 578}}) {
    app->preferences.MainFont = kTextSizes.highest;
    app.resize(size);
    faults += app.layoutFaults();
  }
  return faults;
}

}  // namespace parlemo
