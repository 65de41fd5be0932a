#pragma once
// Resource ids of the frame window tests.
#define IDR_FRAME_TOOLS 300
#define IDS_PANE_LINE 301
#define IDS_PANE_MODE 302
#define ID_TOOL_OPEN 310
#define ID_TOOL_SAVE 311
