// Numbers as each language writes and reads them: Hungarian with the decimal
// comma (or the system's separator), English with the point, where a comma
// that cannot be a thousands separator reads as the point too.
#pragma once

#include <string>
#include <string_view>

// A typed number's text written with another decimal separator: "0,6" is
// "0.6" from "," to ".". A text that is not a number under `from` stays as
// it was typed.
std::string WithSeparator(std::string_view text, std::string_view from, std::string_view to);

// The text a number is read from. Under English, with the point as the
// separator, a comma where no thousands separator can be meant reads as the
// point: one comma, no point, and not three digits after it ("1,5" is 1.5;
// "1,500" is refused, as grouping is). Every other text is read as it is.
std::string ReadableText(std::string_view text, std::string_view separator);
