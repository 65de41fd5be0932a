#pragma once
// CLoopProgressDlg: the waiting dialog on the library's template "Bitte warten..." with one or
// more lines of text in two columns, a picture (a bitmap on the picture button, or an AVI
// animation in its place) and Cancel, laid out to its contents.
#include "frames/dialogs/BaseProgressDlg.h"
#include "controls/buttons/BmpTextButton.h"

class QVTOOL_API CLoopProgressDlg : public CBaseProgressDlg {
    DECLARE_DYNAMIC(CLoopProgressDlg)
public:
    enum { IDD = 13006 };

    explicit CLoopProgressDlg(CWnd* pParent = NULL);
    virtual ~CLoopProgressDlg();

    // Creates the modeless window from the library's template.
    BOOL Create(CWnd* pParent = NULL);

    virtual int SetPicture(const char* name, int avi, CSize* size);
    virtual int SetText(const char* text, int leftColumn, int line);
    virtual void SetTextCount(int count);
    virtual void ResetProgress();
    virtual void IncrementProgress(int step);
    virtual void SetDlgStyle(DWORD style);

    CAnimateCtrl* GetAnimateCtrl() const { return m_pAnimate; }
    // The picture button on control 105 (no window while the AVI control takes its place).
    CBmpTextButton& GetPictureButton() { return m_picture; }
    int GetTextCount() const { return m_nLines; }

protected:
    virtual BOOL OnInitDialog();
    virtual void OnDestroy();
    void Layout();

private:
    int CreateAnimation(const char* name, CSize* size);
    void ShowColumn(int leftColumn);
    void DeleteAnimation();
    void StartAnimation();
    void StopAnimation();
    void FitPicture();

    CBmpTextButton m_picture;
    CAnimateCtrl* m_pAnimate;
    int m_nLines;
    CStringArray m_left;
    CStringArray m_right;
    CRect m_rcText;
    CRect m_rcCancel;
    CRect m_rcClient;
};
