#pragma once
// CZvkFormularPageEU: the form page for EU standard transfers.
#include "ZvkFormularPage.h"

class REMITTO_API CZvkFormularPageEU : public CZvkFormularPage {
    DECLARE_DYNAMIC(CZvkFormularPageEU)
public:
    explicit CZvkFormularPageEU(CWnd* parent = NULL);
    virtual ~CZvkFormularPageEU();

protected:
    DECLARE_MESSAGE_MAP()
};
