#pragma once
// String ids of the test sheet's column titles.
#define IDS_VS_TITLE_FIRST 9100
