#pragma once
// Graphics half of the framework layer: geometry, handle maps, GDI objects, device contexts.
#include "../core/core.h"
#include "geometry.h"
#include "handlemap.h"
#include "gdiobject.h"
#include "drawtools.h"
#include "font.h"
#include "bitmap.h"
#include "palette.h"
#include "rgn.h"
#include "dc.h"
#include "windowdc.h"
