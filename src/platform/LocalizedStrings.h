#pragma once

#include <string>
#include <string_view>

// The lookup of localized texts by key. The program carries no translations, so every
// key yields its built-in default, whatever the language asked for.
std::string LocalizedString(std::string_view key, std::string_view defaultText, std::string_view language);
