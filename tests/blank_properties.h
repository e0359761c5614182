// What must hold of any blanking, whatever the input.
#pragma once

#include <string>
#include <string_view>

// Judged by the switch machine: the output is as long as the input read,
// bytes outside comments and control bytes everywhere are unchanged, and
// blanking the output again changes nothing. Returns the first property
// broken, or an empty string when they all hold.
std::string broken_property(std::string_view input, std::string_view output);
