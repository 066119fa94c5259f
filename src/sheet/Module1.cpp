#include "sheet/Module1.h"

#include "platform/MessageSink.h"

namespace Module1 {

bool BetweenInTextOrder(std::string_view c, std::string_view low, std::string_view high)
{
  return c >= low && c <= high; // char_traits compares the bytes unsigned, as text order does
}

bool NormaliseNombre(std::string& s)
{
  std::string result;
  int kept = 0;
  bool separatorSeen = false;
  for (char ch : s) {
    if (ch >= '0' && ch <= '9') {
      result += ch;
      ++kept;
    } else if (ch == ' ') {
      continue;
    } else if (ch == '.' || ch == ',') {
      if (separatorSeen) return false;
      result += ',';
      separatorSeen = true;
      ++kept;
    } else if (ch == '-' || ch == '+') {
      if (kept > 0) return false;
      result += ch;
      ++kept;
    } else {
      return false;
    }
  }
  s = std::move(result);
  return true;
}

bool NormaliseEntier(std::string& s)
{
  std::string result;
  for (char ch : s) {
    if (ch >= '0' && ch <= '9') {
      result += ch;
    } else if (ch != ' ') {
      return false;
    }
  }
  s = std::move(result);
  return true;
}

std::string MsgErreurText(std::int64_t code)
{
  if (code == 1) return "Valeur num\u00e9rique incorrecte.";
  if (code == 2) return "L'enregistrement du fichier n'a pu se r\u00e9aliser.";
  if (code == 3) return "Lecture d'un object cellule non pr\u00e9vu par le programmeur";
  return "Une erreur s'est produite.";
}

void MsgErreur(std::int64_t code)
{
  Messages().ShowMessage(MsgErreurText(code));
}

} // namespace Module1
