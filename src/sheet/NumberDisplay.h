#pragma once

#include <string>
#include <string_view>

// The grid's number pattern "-#####.000": a minus for a negative value, the integer
// digits without grouping or leading zero (0.25 shows ".250"), the decimal separator,
// exactly three decimals, rounded. Infinities and NaN show "inf", "-inf" and "nan".
// Never depends on the C locale.
std::string FormatCellNumber(double value, std::string_view decimalSeparator);

// The decimal separator of the user's locale, as the grid shows it: "." until the
// application sets the one its platform reports.
const std::string& UserDecimalSeparator();
void SetUserDecimalSeparator(std::string separator);
