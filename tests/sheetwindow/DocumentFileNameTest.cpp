#include <gtest/gtest.h>

#include "sheetwindow/DocumentFileName.h"

// The extension is appended once, whatever the case of the one already there; any other
// ending, quotes or bytes that are not UTF-8 stay as typed.
TEST(DocumentFileName, AppendsTheExtensionOnlyWhenTheNameDoesNotEndWithIt)
{
  const struct
  {
    const char* name;
    const char* named;
  } cases[] = {
      {"Sans Titre", "Sans Titre.cbn"},
      {"Sans Titre.cbn", "Sans Titre.cbn"},
      {"PLAN.CBN", "PLAN.CBN"},
      {"plan.Cbn", "plan.Cbn"},
      {".cbn", ".cbn"},
      {"cbn", "cbn.cbn"},
      {"plan.cbn.txt", "plan.cbn.txt.cbn"},
      {"plan.cb", "plan.cb.cbn"},
      {"plan.v2", "plan.v2.cbn"},
      {"plan.v2.cbn", "plan.v2.cbn"},
      {"plan.", "plan..cbn"},
      {"l'apostrophe \"guillemets\" x", "l'apostrophe \"guillemets\" x.cbn"},
      {"\"plan.cbn\"", "\"plan.cbn\".cbn"},
      {"caf\xe9", "caf\xe9.cbn"},
      {"/tmp/dossier.cbn/plan", "/tmp/dossier.cbn/plan.cbn"},
      {"\xc3\xa9t\xc3\xa9", "\xc3\xa9t\xc3\xa9.cbn"},
      {"", ".cbn"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DocumentFileName::WithExtension(c.name), c.named);
    EXPECT_EQ(DocumentFileName::HasExtension(c.name), std::string(c.name) == c.named);
  }
}
