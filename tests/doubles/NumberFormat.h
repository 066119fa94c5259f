#pragma once

#include <string>

// Locale-free number texts for the recorders: the shortest text that reads back as the
// same value ("80", "-40", "12.5", "1000000", "1e-07"; "nan", "inf" for the non-finite).
std::string FormatNumber(double value);
std::string FormatFloat(float value);
