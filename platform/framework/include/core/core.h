#pragma once
// Object core of the framework layer: run-time classes, exceptions, strings, collections,
// archives, files, times, module state and the resource chain, COM support and MSXML.
#include "base.h"
#include "object.h"
#include "fwstring.h"
#include "exception.h"
#include "archive.h"
#include "collections.h"
#include "datetime.h"
#include "oledatetime.h"
#include "file.h"
#include "module.h"
#include "com.h"
#include "msxml.h"
