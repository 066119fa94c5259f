// The accessors of every text constant: each one asks the lookup anew, under its own key.
#include "platform/LocalizedStrings.h"
#include "texts/Module1Texts.h"
#include "texts/TextCatalog.h"
#include "texts/TextFenetre.h"
#include "texts/mMenu.h"

#define CUBENOR_DEFINE_TEXT(module, name, text)                                                              \
  std::string module::name(std::string_view language)                                                        \
  {                                                                                                          \
    return LocalizedString(#module "." #name, text, language);                                               \
  }
#define CUBENOR_DEFINE_MODULE1(name, text) CUBENOR_DEFINE_TEXT(Module1, name, text)
#define CUBENOR_DEFINE_TEXTFENETRE(name, text) CUBENOR_DEFINE_TEXT(TextFenetre, name, text)
#define CUBENOR_DEFINE_MMENU(name, text) CUBENOR_DEFINE_TEXT(mMenu, name, text)

CUBENOR_MODULE1_TEXTS(CUBENOR_DEFINE_MODULE1)
CUBENOR_TEXTFENETRE_TEXTS(CUBENOR_DEFINE_TEXTFENETRE)
CUBENOR_MMENU_TEXTS(CUBENOR_DEFINE_MMENU)

namespace {
#define CUBENOR_MODULE1_ENTRY(name, text) {"Module1." #name, text, &Module1::name},
#define CUBENOR_TEXTFENETRE_ENTRY(name, text) {"TextFenetre." #name, text, &TextFenetre::name},
#define CUBENOR_MMENU_ENTRY(name, text) {"mMenu." #name, text, &mMenu::name},
const TextConstant catalog[] = {CUBENOR_MODULE1_TEXTS(CUBENOR_MODULE1_ENTRY) CUBENOR_TEXTFENETRE_TEXTS(
    CUBENOR_TEXTFENETRE_ENTRY) CUBENOR_MMENU_TEXTS(CUBENOR_MMENU_ENTRY)};
} // namespace

std::span<const TextConstant> AllTextConstants()
{
  return catalog;
}
