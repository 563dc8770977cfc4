#include "help/help_pages.h"

#include <algorithm>

#include "text/embedded.h"
#include "text/text.h"

namespace parlemo {
namespace {

struct Topic {
  Screen screen;
  std::string_view file;
  bool skipped = false;
};

constexpr bool kSkipped = true;

constexpr Topic kTopics[] = {
    {Screen::VerbTestSelection, "verb_tests"},
    {Screen::OneVerbTest, "verb_endings"},
    {Screen::TwentyRowTest, "verb_translate"},
    {Screen::LinkedSelection, "linked_verbs"},
    {Screen::LinkedOneVerbTest, "linked_endings"},
    {Screen::LinkedTwentyRowTest, "linked_translate"},
    {Screen::Conjugation, "conjugation"},
    {Screen::PrintSelection, "conjugation_print", kSkipped},
    {Screen::CrosswordSelection, "crosswords"},
    {Screen::FreeCrossword, "crossword"},
    {Screen::StandardCrossword, "crossword", kSkipped},
    {Screen::WordSearch, "word_search"},
    {Screen::WordGameSelection, "word_games"},
    {Screen::ScrambledWords, "scrambled_words"},
    {Screen::MatchWords, "match_words"},
    {Screen::CodeWords, "code_words"},
    {Screen::SelectLetters, "select_letters"},
    {Screen::CustomLists, "custom_lists"},
    {Screen::ListEditor, "list_editor"},
    {Screen::Options, "options"},
    {Screen::SearchForWords, "search_for_words", kSkipped},
    {kAccentsPage, "accents"},
};

const Topic* topicOf(Screen screen) { return std::ranges::find(kTopics, screen, &Topic::screen); }

std::string renderLine(std::string_view line) {
  constexpr std::string_view kItemMark = "++";
  const std::string words = text::trim(line);
  if (words == ">") return "\r";
  if (line.starts_with(kItemMark)) return "     " + std::string(line.substr(kItemMark.size()));
  return words.empty() ? " \r\r" : words + ' ';
}

}  // namespace

HelpPage GetHintText(Screen screen) {
  const std::string path = "help/texts/" + std::string(topicOf(screen)->file) + ".txt";
  const std::vector<std::string> lines = text::lines(embeddedFile(path));
  return {lines.front(), {lines.begin() + 1, lines.end()}};
}

std::string renderHints(std::span<const std::string> lines) {
  std::string rendered;
  for (const std::string& line : lines) rendered += renderLine(line);
  return rendered;
}

Screen turnPage(Screen from, Turn turn) {
  constexpr auto kCount = std::ssize(kTopics);
  const auto step = turn == Turn::Next ? 1 : kCount - 1;
  const Topic& topic = kTopics[(topicOf(from) - kTopics + step) % kCount];
  return topic.skipped ? turnPage(topic.screen, turn) : topic.screen;
}

}  // namespace parlemo
