#pragma once
// CProgressIcon: the progress box's bitmap button, without behaviour of its own.
#include "framework.h"
#include "qvtool_export.h"

class QVTOOL_API CProgressIcon : public CBitmapButton {
public:
    CProgressIcon() {}
    virtual ~CProgressIcon() {}
};
