// Designs the grid templates of the standard crossword:
//
//     make-templates SEED THREADS > templates.txt
//
// src/puzzles/templates.txt was made with seed 1. The result depends on the seed, the verbs and the fill, but
// not on the number of threads; it takes some minutes. Each template's picture and how often it filled from
// each word pool go to the error stream.
#include <atomic>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "designer.h"
#include "template_text.h"

namespace parlemo::templates {
namespace {

constexpr int kTemplateCount = kTemplateSides.size() * kTemplatesPerSize;

// Positions in the file. The first template is drawn by hand, and one of the 17 x 17 grids is there twice.
constexpr int kHandMade = 0;
constexpr int kRepeated = 3 * kTemplatesPerSize + 4;
constexpr int kRepeat = 3 * kTemplatesPerSize + 9;

using Designs = std::array<std::optional<Design>, kTemplateCount>;

Designs designAll(std::uint64_t seed, int threadCount) {
  const Designer designer(VerbList::builtIn());
  Designs designs;
  std::atomic<int> next = 0;
  const auto work = [&] {
    for (int index = next++; index < kTemplateCount; index = next++) {
      if (index == kHandMade || index == kRepeat) continue;
      Random random(seed * kTemplateCount + index);
      designs[index] = designer.design(index / kTemplatesPerSize, index % kTemplatesPerSize, random);
    }
  };
  std::vector<std::thread> threads(threadCount);
  for (std::thread& thread : threads) thread = std::thread(work);
  for (std::thread& thread : threads) thread.join();

  designs[kHandMade] = {GetGridFromStr(0, kHandMade)};
  designs[kRepeat] = designs[kRepeated];
  return designs;
}

void describe(const Design& design, int number) {
  std::cerr << "Side " << design.grid.side << ", number " << number << ":";
  for (const int percent : design.fillPercents) std::cerr << ' ' << percent << '%';
  std::cerr << '\n' << pictureOf(design.grid) << '\n';
}

int writeAll(const Designs& designs) {
  for (int index = 0; const auto& design : designs) {
    if (!design) {
      std::cerr << "Found no pattern for line " << index + 1 << "; try another seed.\n";
      return EXIT_FAILURE;
    }
    describe(*design, index++ % kTemplatesPerSize);
    std::cout << lineOf(design->grid) << '\n';
  }
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace parlemo::templates

int main(int argc, char** argv) {
  using namespace parlemo::templates;
  const int threadCount = argc == 3 ? std::atoi(argv[2]) : 0;
  if (threadCount < 1) {
    std::cerr << "usage: make-templates SEED THREADS\n";
    return EXIT_FAILURE;
  }
  return writeAll(designAll(std::strtoull(argv[1], nullptr, 10), threadCount));
}
