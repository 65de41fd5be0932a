#pragma once
// Frame half of the framework layer: control bars, frame windows, documents and views, and
// the splitter window.
#include "controlbar.h"
#include "framewnd.h"
#include "document.h"
#include "splitter.h"
