#pragma once
// Graphics half of the framework layer: geometry, handle maps, GDI objects, device contexts.
#include "../core/core.h"
#include "geometry.h"
#include "handlemap.h"
