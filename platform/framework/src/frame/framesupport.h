#pragma once
// Shared by the frame sources.
#include "frame/frame.h"
#include "../ctrl/ctrlsupport.h"
#include <vector>
#include <algorithm>
