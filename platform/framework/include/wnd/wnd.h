#pragma once
// Window half of the framework layer: command targets and message maps, windows,
// the application object, dialogs and dialog data exchange.
#include "../core/core.h"
#include "../gdi/gdi.h"
#include "msgmap.h"
#include "cmdtarget.h"
#include "cwnd.h"
#include "winapp.h"
#include "wndhook.h"
#include "dialog.h"
#include "ddx.h"
