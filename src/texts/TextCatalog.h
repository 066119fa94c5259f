#pragma once

#include <span>
#include <string>
#include <string_view>

// Every text constant of the program, for the places that list them all (and the tests).
struct TextConstant
{
  std::string_view key;         // "Module1.kErreur"
  std::string_view defaultText; // "erreur"
  std::string (*read)(std::string_view language);
};

std::span<const TextConstant> AllTextConstants();
