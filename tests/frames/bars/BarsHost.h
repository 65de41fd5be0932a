#pragma once
// The test host of the bars: its application object derives from the application base, and
// a frame window carries the bars under test.
#include <gtest/gtest.h>
#include "framework.h"
#include "foundation/app/QVAPPBAS.h"
#include "PixelCanvas.h"

class CBarsTestApp : public CQVAppBase {};
extern CBarsTestApp theApp;

// The window's rectangle in its parent's client coordinates.
CRect RectInParent(const CWnd& wnd);
