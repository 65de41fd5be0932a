#pragma once
// CQVCopyStatusDialog: the status dialog a caller hands to CQVDirSpec::DoCopyDirectory.
// The library calls these operations but holds no code of them: the host defines them.
#include "framework.h"

class CQVCopyStatusDialog : public CDialog
{
public:
    enum { ActionCopy = 1, ActionDelete = 2 };

    // Called once before the copy; nonzero when the dialog can show progress.
    virtual int StartCopyStatus();
    // Asked before each file; nonzero when the user asked to stop.
    virtual int IsCopyCancelled();
    // ActionCopy with source and target path; ActionDelete with the path and "".
    virtual void ReportCopyAction(int action, const char* first, const char* second);
};
