#pragma once
// The programs this test process started that still run, for tests of code that starts system
// programs: their paths are read, and each is ended by its process id.
#include <string>
#include <vector>

// The full paths of the running programs whose parent is this process; each of them is ended.
std::vector<std::string> EndChildPrograms();
