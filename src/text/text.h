// UTF-8 text, counted in characters: "été" is three long. Positions count from 0, and a count or position
// that reaches past either end of the text stops there.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace parlemo::text {

// A byte that belongs to no valid sequence decodes to U+FFFD.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);
std::string encode(char32_t character);
bool isValid(std::string_view text);

int length(std::string_view text);
std::string left(std::string_view text, int count);
std::string right(std::string_view text, int count);
std::string mid(std::string_view text, int position, int count);
std::string dropLeft(std::string_view text, int count);
std::string dropRight(std::string_view text, int count);
std::vector<std::string> characters(std::string_view text);

bool contains(std::string_view text, std::string_view part);
// Keeps empty fields, so there is always one field more than there are separators.
std::vector<std::string> split(std::string_view text, std::string_view separator);
// The lines of a file, without the empty one after its last line feed.
std::vector<std::string> lines(std::string_view text);
std::string join(std::span<const std::string> fields, std::string_view separator);
std::string trim(std::string_view text);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

// Case is known for the letters of Western European languages. İ is a capital i, as on a Turkish keyboard.
char32_t lowercase(char32_t character);
char32_t uppercase(char32_t character);
std::string lowercase(std::string_view text);
std::string uppercase(std::string_view text);
// Accents count: "É" equals "é", but "e" does not.
bool equalIgnoringCase(std::string_view a, std::string_view b);

// Replaces the accented letters of Dorove by plain ones of the same case.
char32_t withoutAccent(char32_t character);
std::string withoutAccents(std::string_view text);

}  // namespace parlemo::text
