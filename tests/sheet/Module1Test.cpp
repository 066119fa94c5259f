/*
 * Table-driven tests pin down Module1's input checks. NormaliseNombre and NormaliseEntier take a
 * text by reference and return whether it is accepted. They rewrite the text only when they accept
 * it, and a refused text comes back exactly as given. EstLettre and EstChiffre judge a whole
 * string, and MsgErreur sends one message for a code to whatever sink is installed. Each row runs
 * on a fresh copy of its input, so no case can affect the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "doubles/RecordingMessageSink.h"
#include "sheet/Module1.h"

namespace {

// One row gives the input, the expected verdict and the text the call must leave behind.
struct NormaliseCase
{
  std::string input;
  bool accepted;
  std::string output; // what the text reads afterwards
};

} // namespace

TEST(Module1, NormaliseNombre)
{
  // Spaces are dropped wherever they are (" 1 234,5 " becomes "1234,5") and a point becomes a
  // comma. One sign is allowed, only as the first kept character. At most one separator is
  // allowed. Empty or blank text is accepted and comes back as "".
  const NormaliseCase cases[] = {
      {" 1 234,5 ", true, "1234,5"},
      {"3.25", true, "3,25"},
      {"-.5", true, "-,5"},
      {"+7", true, "+7"},
      {"- 3", true, "-3"},
      {"  -3", true, "-3"}, // spaces before the sign are not counted
      {"", true, ""},
      {"   ", true, ""},
      {"-", true, "-"},
      {".", true, ","},
      {"3-", false, "3-"},
      {"+-3", false, "+-3"},
      {"--3", false, "--3"},
      {"1.2.3", false, "1.2.3"},
      {"1,2.5", false, "1,2.5"},
      {"1e5", false, "1e5"},
      {"12a", false, "12a"},
      {"1\t2", false, "1\t2"},
      {",-5", false, ",-5"}, // the separator counts as a kept character
  };
  for (const NormaliseCase& c : cases) {
    std::string text = c.input;
    // Each check streams the quoted input, so a failing row names itself.
    EXPECT_EQ(Module1::NormaliseNombre(text), c.accepted) << '"' << c.input << '"';
    EXPECT_EQ(text, c.output) << '"' << c.input << '"';
  }
}

TEST(Module1, NormaliseEntier)
{
  // Only digits and spaces pass: "1 000" becomes "1000", and a sign or a separator of either kind
  // is refused.
  const NormaliseCase cases[] = {
      {"1 000", true, "1000"}, {" 7 ", true, "7"},      {"", true, ""},          {"-5", false, "-5"},
      {"+5", false, "+5"},     {"12,5", false, "12,5"}, {"12.5", false, "12.5"}, {"12x", false, "12x"},
  };
  for (const NormaliseCase& c : cases) {
    std::string text = c.input;
    EXPECT_EQ(Module1::NormaliseEntier(text), c.accepted) << '"' << c.input << '"';
    EXPECT_EQ(text, c.output) << '"' << c.input << '"';
  }
}

TEST(Module1, EstLettre)
{
  // The neighbours '@', '[', '`' and '{' test both ends of both letter ranges. A two-byte
  // non-ASCII character and the empty string are refused.
  const std::pair<std::string, bool> cases[] = {
      {"a", true},  {"z", true},         {"A", true},  {"Z", true},  {"ab", true}, // compared as a whole
      {"1", false}, {"\xc3\xa9", false}, {"_", false}, {"[", false}, {"@", false},
      {"`", false}, {"{", false},        {"", false},
  };
  for (const auto& [text, letter] : cases)
    EXPECT_EQ(Module1::EstLettre(text), letter) << '"' << text << '"';
}

TEST(Module1, EstChiffre)
{
  // '/' and ':' sit on either side of the digit range and check both of its ends.
  const std::pair<std::string, bool> cases[] = {
      {"0", true},  {"9", true},  {"12", true}, // compared as a whole
      {"a", false}, {"-", false}, {" ", false}, {"/", false}, {":", false}, {"", false},
  };
  for (const auto& [text, digit] : cases)
    EXPECT_EQ(Module1::EstChiffre(text), digit) << '"' << text << '"';
}

TEST(Module1, MsgErreurShowsOneCodedMessage)
{
  // Codes 1 to 3 each have their own text, and 0, 4 and -1 all get the same general message.
  const std::pair<std::int64_t, std::string> cases[] = {
      {1, "Valeur num\xc3\xa9rique incorrecte."},
      {2, "L'enregistrement du fichier n'a pu se r\xc3\xa9"
          "aliser."},
      {3, "Lecture d'un object cellule non pr\xc3\xa9vu par le programmeur"},
      {0, "Une erreur s'est produite."},
      {4, "Une erreur s'est produite."},
      {-1, "Une erreur s'est produite."},
  };
  for (const auto& [code, text] : cases) {
    // The sink is fresh for each code, and the inner scope closes before the check, so exactly one
    // message per call is expected.
    RecordingMessageSink sink;
    {
      ScopedMessageSink use(sink);
      Module1::MsgErreur(code);
    }
    EXPECT_EQ(sink.messages, std::vector<std::string>{text}) << "code " << code;
  }
}
