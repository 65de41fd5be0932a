#pragma once
// Test host of the folder choosers and the mobile mode: an application object derived from
// CQVAppBase, and a driver that answers the modal dialogs of this thread in turn.
#include "framework.h"
#include "foundation/app/QVAPPBAS.h"
#include "DialogDriver.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

class CShellTestApp : public CQVAppBase {
};

extern CShellTestApp theApp;

// Reads a whole file's bytes; "<missing>" when it cannot be opened.
std::string FileBytes(const std::string& path);
std::string IniValue(const std::string& file, const std::string& section, const std::string& key);
bool IsDirectory(const std::string& path);
