#pragma once
// The text of a printed PostScript file, as Ghostscript's text device reads it off the pages:
// one line per printed line, the columns kept apart by blanks, in code page 1252.
#include <string>
#include <vector>

// The lines of all pages; empty with the reason in `error` when Ghostscript could not read it.
std::vector<std::string> PostScriptText(const std::string& file, std::string* error = nullptr);
