#include "platform/LocalizedStrings.h"

std::string LocalizedString(std::string_view /*key*/, std::string_view defaultText,
                            std::string_view /*language*/)
{
  return std::string(defaultText);
}
