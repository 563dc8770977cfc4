// The elements of the test pages' button arrays.
#pragma once

namespace parlemo {

enum class OneVerbButton { AddStem, AddParticiple, ShowAnswer, CheckAnswer, Review, Clear, Quit, Continue };
enum class AddButton { FirstVerb, Infinitive };
enum class TableButton { ShowVerbs, FillAll, CheckAll, ChangeOptions, NewTest, Print };

}  // namespace parlemo
