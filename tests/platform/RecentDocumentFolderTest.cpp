#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/RecentDocumentFolder.h"

// A new document's file goes in the folder of the document last opened or saved, as its
// path was given; before any, the name alone stands for the working folder.
TEST(RecentDocumentFolder, IsTheFolderOfTheDocumentLastNoted)
{
  const struct
  {
    const char* what;
    std::vector<std::string> noted;
    std::string path;
  } cases[] = {
      {"none yet", {}, "Sans Titre.cbn"},
      {"an absolute path", {"/home/u/projets/maison.cbn"}, "/home/u/projets/Sans Titre.cbn"},
      {"a path from the working folder", {"projets/maison.cbn"}, "projets/Sans Titre.cbn"},
      {"a name alone", {"/tmp/plan.cbn", "maison.cbn"}, "Sans Titre.cbn"},
      {"the root folder", {"/maison.cbn"}, "/Sans Titre.cbn"},
      {"the last one", {"/a/un.cbn", "/b/deux.cbn"}, "/b/Sans Titre.cbn"},
      {"a folder not UTF-8",
       {"/donn\xe9"
        "es/plan.cbn"},
       "/donn\xe9"
       "es/Sans Titre.cbn"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RecentDocumentFolder folder;
    for (const std::string& path : c.noted)
      folder.NoteDocument(path);
    EXPECT_EQ(folder.PathFor("Sans Titre.cbn"), c.path);
  }
}
