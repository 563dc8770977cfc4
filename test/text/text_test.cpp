#include "text/text.h"

#include <gtest/gtest.h>

namespace parlemo::text {
namespace {

TEST(Text, CountsCharactersAndStopsAtTheEnds) {
  EXPECT_EQ(length("créé"), 4);
  EXPECT_EQ(left("créé", 3), "cré");
  EXPECT_EQ(right("créé", 2), "éé");
  EXPECT_EQ(mid("créées", 2, 3), "éée");
  EXPECT_EQ(dropRight("créé", 1), "cré");
  EXPECT_EQ(right("été", 9), "été");
  EXPECT_EQ(left("été", -1), "");
  EXPECT_EQ(mid("été", 5, 1), "");
  EXPECT_EQ(dropRight("été", 4), "");
}

TEST(Text, TellsValidFromBrokenEncodings) {
  for (const char* valid : {"", "être", "€", "\U0001F600", "\uFFFD"}) EXPECT_TRUE(isValid(valid)) << valid;
  for (const char* broken : {"\xC3", "\xA9", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x82x"}) {
    EXPECT_FALSE(isValid(broken));
    EXPECT_TRUE(isValid(encode(decode(broken))));
  }
}

TEST(Text, SplitKeepsEmptyFields) {
  EXPECT_EQ(split(">a>>", ">"), (std::vector<std::string>{"", "a", "", ""}));
  EXPECT_EQ(lines("a\n\nb\n"), (std::vector<std::string>{"a", "", "b"}));
}

TEST(Text, CaseAndAccentsAreSeparateThings) {
  EXPECT_TRUE(equalIgnoringCase("ÉTÉ Ça", "été ça"));
  EXPECT_FALSE(equalIgnoringCase("ete", "été"));
  // The capitals that keyboards give for the letters of Dorove, and letters that only look like them.
  EXPECT_EQ(lowercase("FİNİS FINIS ÂÇÈÉÊÎÏÔÛ"), "finis finis âçèéêîïôû");
  EXPECT_EQ(lowercase("ı ß ẞ"), "ı ß ẞ");
  EXPECT_EQ(uppercase("haïs-œ ÷"), "HAÏS-Œ ÷");
  EXPECT_EQ(withoutAccents("âêîôûäëïüàèùéç É"), "aeiouaeiuaeuec E");
}

}  // namespace
}  // namespace parlemo::text
