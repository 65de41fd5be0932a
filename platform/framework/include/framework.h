#pragma once
// Umbrella header of the framework layer.
#include "core/core.h"
#include "gdi/gdi.h"
#include "wnd/wnd.h"
#include "ctrl/ctrl.h"
#include "frame/frame.h"
