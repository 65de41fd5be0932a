#pragma once
// Resource ids of the button tests.
#define ID_ACTION_PRINT 601
#define ID_ACTION_MAIL 602
#define ID_ACTION_EXPORT 603
#define ID_OTHER_ONE 611
#define ID_THIRD_ONE 621
