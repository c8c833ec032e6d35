// Text put into HTML: the characters HTML gives a meaning written as
// entities.
#pragma once

#include <string>
#include <string_view>

std::string HtmlEscaped(std::string_view text);
