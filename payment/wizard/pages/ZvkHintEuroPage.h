#pragma once
// CZvkHintEuroPage: the wizard page that announces the new payment forms.
#include "frames/assistant/QvBarAssiPage20.h"
#include "remitto_export.h"

class REMITTO_API CZvkHintEuroPage : public CQvBarAssiPage20 {
    DECLARE_DYNAMIC(CZvkHintEuroPage)
public:
    explicit CZvkHintEuroPage(CWnd* parent = NULL);
    virtual ~CZvkHintEuroPage();

protected:
    DECLARE_MESSAGE_MAP()
};
