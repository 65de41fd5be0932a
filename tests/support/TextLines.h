#pragma once
// A text's lines, each without its line end (LF or CR LF).
#include <string>
#include <vector>

std::vector<std::string> TextLines(const std::string& text);
