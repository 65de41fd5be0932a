// Typed profile items: integers, floating-point numbers, truth values, texts and word lists,
// each stored in its text form.
#include "foundation/profile/QvProfileItem.h"

IMPLEMENT_DYNCREATE(CQvProfileString, CQvProfileStrBase)
IMPLEMENT_DYNCREATE(CQvProfileInt, CQvProfileStrBase)
IMPLEMENT_DYNCREATE(CQvProfileFloat, CQvProfileStrBase)
IMPLEMENT_DYNCREATE(CQvProfileBool, CQvProfileStrBase)
IMPLEMENT_DYNCREATE(CQvProfileWordArray, CQvProfileStrBase)

namespace {

CString LongText(long value)
{
    CString text;
    text.Format("%ld", value);
    return text;
}

CString DoubleText(double value)
{
    CString text;
    text.Format("%lf", value);
    return text;
}

const char* BoolText(int value)
{
    return value ? "True" : "False";
}

bool IsTrueText(CString text)
{
    static const char* const kTrueTexts[] = { "TRUE", "WAHR", "1", "JA", "OK" };
    text.MakeUpper();
    for (const char* candidate : kTrueTexts) {
        if (text == candidate)
            return true;
    }
    return false;
}

CString WordListText(const CWordArray* values)
{
    CString text;
    if (values == NULL)
        return text;
    for (INT_PTR i = 0; i < values->GetSize(); i++) {
        if (i > 0)
            text += ";";
        text.AppendFormat("%d", values->GetAt(i));
    }
    return text;
}

} // namespace

CQvProfileString::CQvProfileString(const char* path, const char* defaultValue, int autoFlag)
    : CQvProfileStrBase(path, autoFlag)
{
    SetDefaultValue(defaultValue ? defaultValue : "");
}

CQvProfileInt::CQvProfileInt(const char* path, long defaultValue, int autoFlag) : CQvProfileStrBase(path, autoFlag)
{
    SetDefaultValue(LongText(defaultValue));
}

long CQvProfileInt::operator=(long value)
{
    *this = (const char*)LongText(value);
    return value;
}

CQvProfileInt::operator long()
{
    return atol(*this);
}

CQvProfileFloat::CQvProfileFloat(const char* path, double defaultValue, int autoFlag)
    : CQvProfileStrBase(path, autoFlag)
{
    SetDefaultValue(DoubleText(defaultValue));
}

double CQvProfileFloat::operator=(double value)
{
    *this = (const char*)DoubleText(value);
    return value;
}

CQvProfileFloat::operator double()
{
    return atof(*this);
}

CQvProfileBool::CQvProfileBool(const char* path, int defaultValue, int autoFlag) : CQvProfileStrBase(path, autoFlag)
{
    SetDefaultValue(BoolText(defaultValue));
}

int CQvProfileBool::operator=(int value)
{
    *this = BoolText(value);
    return value;
}

CQvProfileBool::operator int()
{
    return IsTrueText((const char*)*this) ? TRUE : FALSE;
}

CQvProfileWordArray::CQvProfileWordArray(const char* path, CWordArray* defaultValue, int autoFlag)
    : CQvProfileStrBase(path, autoFlag)
{
    SetDefaultValue(WordListText(defaultValue));
}

int CQvProfileWordArray::SetWordArray(CWordArray* values)
{
    *this = (const char*)WordListText(values);
    return 1;
}

int CQvProfileWordArray::GetWordArray(CWordArray* values)
{
    CString text = (const char*)*this;
    values->RemoveAll();
    if (text.IsEmpty())
        return 1;
    int start = 0;
    for (;;) {
        int end = text.Find(';', start);
        CString part = end < 0 ? text.Mid(start) : text.Mid(start, end - start);
        values->Add((WORD)atol(part));
        if (end < 0)
            break;
        start = end + 1;
    }
    return 1;
}
