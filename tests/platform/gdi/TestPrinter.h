#pragma once
// A PostScript printer on the port FILE: in the test prefix, installed on first use
// from the generic PPD that the system's spooler carries.
#include <string>

namespace TestPrinter {
// The printer's name, or an empty string when it cannot be installed.
const std::string& Name();
} // namespace TestPrinter
