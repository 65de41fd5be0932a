#pragma once
// CQorTimeEdit: the masked edit for a time of day (hours and minutes) or, in duration
// mode, for a signed number of hours and minutes without the 24-hour limit.
#include "controls/edit/QorEdit.h"

// A time of day: the hour in the highest byte, the minute in the byte below it, the two
// low bytes 0, so that packed times order like times.
union QV_TIME {
    DWORD dwTime;
    struct {
        BYTE byReserved0;
        BYTE byReserved1;
        BYTE byMinute;
        BYTE byHour;
    } part;
};

class QVTOOL_API CQorTimeEdit : public CQorEdit {
    DECLARE_DYNAMIC(CQorTimeEdit)
public:
    enum { eBehaviorCompact = 2 };

    CQorTimeEdit();
    virtual ~CQorTimeEdit();

    int Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int SetRange(QV_TIME tMin, QV_TIME tMax);
    int SetRange(short nMinHour, short nMinMinute, short nMaxHour, short nMaxMinute);
    int Validate(short* pnHour, short* pnMinute);
    int Validate(QV_TIME* pTime);
    int GetValue(short* pnHour, short* pnMinute, int bValidate);
    int GetValue(QV_TIME* pTime, int bValidate);
    // 0, the field left as it was, for more hours than compact typing shows.
    int SetValue(short nHour, short nMinute);
    int SetValue(QV_TIME tTime);
    // Whether the text reads as hours and minutes, or is empty: a separator with digits, minutes
    // up to 59, hours a short holds, no sign in a time of day. The range is Validate's.
    int IsValid();
    // Hours and minutes as minutes: a negative hour counts its minutes negative too.
    static long Minutes(long nHour, long nMinute);
    // Whether the field takes negative times (a duration with a negative minimum).
    int TakesNegative() const;
    // The times, in minutes, that a QV_TIME holds as SetValue reads it back: hours of a signed
    // byte where the field takes negative times, else of an unsigned one.
    void PackedLimits(long& lMin, long& lMax) const;
    void IncZeit(int nDelta);
    void SetMode(int bDuration) { m_bDuration = bDuration; }
    int GetMode() const { return m_bDuration; }

    static void InsertMode(int bInsert) { m_fInsertMode = bInsert; }
    virtual void SetInsertMode(int bInsert) { m_fInsertMode = bInsert; }
    virtual int GetInsertMode() { return m_fInsertMode; }
    virtual void Inc(int nStep);
    virtual void ParseAddInfo(CString& strOptions);
    virtual int IsPartSeparator(char ch);
    virtual int PartTakesMore(int nSepPos, char ch);
    virtual int TakesChar(char ch);
    virtual int IsDataValid(char* pszText);

    static int m_fInsertMode;

protected:
    virtual void OnKillFocus(CWnd* pNewWnd);
    virtual void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);

    int IsCompact() const { return (m_dwBehaviorMode & eBehaviorCompact) != 0; }
    const char* Separators() const;
    int SeparatorPos() const;
    // Where the separator the field reads stands in strData; -1 when there is none.
    int SeparatorIn(const CString& strData) const;
    // Whether the field reads all of strText as hours and minutes: a time of day takes at most
    // two hour digits before its separator and four digits without one, every time at most two
    // minute digits after it.
    int ReadsWhole(const CString& strText) const;
    int SeparatorAllowed();
    int SignAllowed();
    int DigitAllowed(char ch);
    int DigitFits(char ch);
    void GrowMask();
    // A mask of nLength free places, the data kept.
    void SetMaskLength(int nLength);
    // The hours and minutes typed; 0 when the hours are more than the value holds.
    int ReadParts(const CString& strData, short& nHour, short& nMinute) const;

    QV_TIME m_tMin;
    QV_TIME m_tMax;
    short m_nDurMinHour, m_nDurMinMinute;
    short m_nDurMaxHour, m_nDurMaxMinute;
    int m_bDuration;

    DECLARE_MESSAGE_MAP()
};

// The object the window classes "QorTime" and "QorTime32" make for their windows.
class QVTOOL_API CQorTimeExport : public CQorTimeEdit {
};
