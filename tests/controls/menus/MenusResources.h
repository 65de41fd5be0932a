#pragma once
// Resource ids of the menu tests.
#define IDM_TEST_MENU 400
#define ID_TEST_NEW 501
#define ID_TEST_OPEN 502
#define ID_TEST_MORE 503
#define ID_TEST_COPY 511
#define ID_TEST_PASTE 512
#define ID_TEST_ABOUT 521
