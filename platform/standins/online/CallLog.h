#pragma once
// Appends one line per call to the file named by the environment variable ONLINE_STANDIN_LOG
// (UTF-8); records nothing when the variable is not set.
#include <string>

void RecordCall(const std::string& line);
// A text of the environment, empty when not set.
std::string StandinSetting(const char* name);
