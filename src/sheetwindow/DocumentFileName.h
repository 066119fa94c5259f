#pragma once

#include <string>
#include <string_view>

// How a document's file is named: by the extension ".cbn", whatever the case of its
// letters. Names and paths are bytes: a name that is not UTF-8 keeps its own.
namespace DocumentFileName {

inline constexpr std::string_view kExtension = ".cbn";
// The save dialog's filter, which shows documents only.
inline constexpr const char* kFilter = "Document (*.cbn)";

bool HasExtension(std::string_view name);
// The name as it is when it ends with the extension, else with the extension appended.
std::string WithExtension(std::string_view name);

} // namespace DocumentFileName
