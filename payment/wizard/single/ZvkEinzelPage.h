#pragma once
// CZvkEinzelPage: the wizard page on which the user enters single payments.
#include "frames/assistant/QvBarAssiPage20.h"
#include "remitto_export.h"

class REMITTO_API CZvkEinzelPage : public CQvBarAssiPage20 {
    DECLARE_DYNAMIC(CZvkEinzelPage)
public:
    explicit CZvkEinzelPage(CWnd* parent = NULL);
    virtual ~CZvkEinzelPage();

protected:
    DECLARE_MESSAGE_MAP()
};
