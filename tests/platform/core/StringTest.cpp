// CString: size and storage, formatting, searching and editing, case and comparison in
// code page 1252, buffers, conversions and string resources.
#include <gtest/gtest.h>
#include "core/core.h"
#include "CoreTestResources.h"

TEST(StringTest, IsOnePointerAndConvertsToItsText)
{
    static_assert(sizeof(CString) == sizeof(void*), "CString must be one pointer");
    CString s("abc");
    LPCTSTR p = s;
    EXPECT_STREQ("abc", p);
    EXPECT_EQ(3, s.GetLength());
    EXPECT_FALSE(s.IsEmpty());
    s.Empty();
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_STREQ("", (LPCTSTR)s);
}

TEST(StringTest, ConstructsFromCharsCountsAndWideText)
{
    EXPECT_STREQ("xxx", CString('x', 3));
    EXPECT_STREQ("ab", CString("abcdef", 2));
    EXPECT_STREQ("", CString((LPCSTR)NULL));
    EXPECT_STREQ("Gr\xFC\xDF" "e \x80", CString(L"Gr\u00FC\u00DFe \u20AC"));
    EXPECT_STREQ("\xC4", CString(L"\u00C4bc", 1));
    CString copy("Kopie");
    CString moved(std::move(copy));
    EXPECT_STREQ("Kopie", moved);
}

TEST(StringTest, FormatFollowsPrintf)
{
    const struct { CString result; const char* expected; } cases[] = {
        {[] { CString s; s.Format("%d|%5d|%-4d|%05.1f", 42, -7, 3, 2.345); return s; }(), "42|   -7|3   |002.3"},
        {[] { CString s; s.Format("%s=%x/%X/%c/%%", "Wert", 255, 0xAB, 'q'); return s; }(), "Wert=ff/AB/q/%"},
        {[] { CString s; s.Format("%08.2f|%e", 3.14159, 1000.0); return s; }(), "00003.14|1.000000e+03"},
        {[] { CString s; s.Format("%I64d|%lld|%lu", (__int64)-5000000000LL, 12345678901LL, 4000000000UL); return s; }(),
         "-5000000000|12345678901|4000000000"},
        {[] { CString s; s.Format("%.3s|%10s|", "abcdef", "rechts"); return s; }(), "abc|    rechts|"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(c.expected, c.result);
}

TEST(StringTest, FormatAcceptsItsOwnTextAndLongResults)
{
    CString s("Teil");
    s.Format("%s-%s", (LPCTSTR)s, (LPCTSTR)s);
    EXPECT_STREQ("Teil-Teil", s);
    CString longText;
    longText.Format("%5000d", 1);
    EXPECT_EQ(5000, longText.GetLength());
    EXPECT_EQ('1', longText[4999]);
    s.AppendFormat("+%d", 9);
    EXPECT_STREQ("Teil-Teil+9", s);
}

TEST(StringTest, FindFamily)
{
    CString s("Bankleitzahl und Kontonummer");
    EXPECT_EQ(0, s.Find('B'));
    EXPECT_EQ(4, s.Find("leit"));
    EXPECT_EQ(17, s.Find("Konto"));
    EXPECT_EQ(-1, s.Find("konto"));
    EXPECT_EQ(9, s.Find('a', 6));
    EXPECT_EQ(-1, s.Find('a', 100));
    EXPECT_EQ(-1, s.Find('\0'));
    EXPECT_EQ(25, s.ReverseFind('m'));
    EXPECT_EQ(-1, s.ReverseFind('Q'));
    EXPECT_EQ(1, s.FindOneOf("xyza"));
    EXPECT_EQ(-1, s.FindOneOf("XYZ"));
}

TEST(StringTest, ReplaceRemoveInsertDelete)
{
    CString s("a.b.c");
    EXPECT_EQ(2, s.Replace('.', ','));
    EXPECT_STREQ("a,b,c", s);
    EXPECT_EQ(2, s.Replace(",", "<sem>"));
    EXPECT_STREQ("a<sem>b<sem>c", s);
    EXPECT_EQ(0, s.Replace("xyz", "1"));
    EXPECT_EQ(0, s.Replace("", "1"));
    EXPECT_EQ(2, s.Replace("<sem>", ""));
    EXPECT_STREQ("abc", s);
    s = "aaaa";
    EXPECT_EQ(2, s.Replace("aa", "a"));
    EXPECT_STREQ("aa", s);

    s = "M-u-e-l-l-e-r";
    EXPECT_EQ(6, s.Remove('-'));
    EXPECT_STREQ("Mueller", s);
    EXPECT_EQ(8, s.Insert(0, 'X'));
    EXPECT_EQ(11, s.Insert(100, "end"));
    EXPECT_EQ(12, s.Insert(4, "+"));
    EXPECT_STREQ("XMue+llerend", s);
    EXPECT_EQ(9, s.Delete(9, 3));
    EXPECT_EQ(8, s.Delete(4));
    EXPECT_EQ(8, s.Delete(20, 2));
    EXPECT_EQ(3, s.Delete(3, 100));
    EXPECT_STREQ("XMu", s);
}

TEST(StringTest, MidLeftRightAndSpans)
{
    CString s("0123456789");
    EXPECT_STREQ("3456789", s.Mid(3));
    EXPECT_STREQ("34", s.Mid(3, 2));
    EXPECT_STREQ("89", s.Mid(8, 10));
    EXPECT_STREQ("", s.Mid(20));
    EXPECT_STREQ("01", s.Mid(-3, 2));
    EXPECT_STREQ("012", s.Left(3));
    EXPECT_STREQ("0123456789", s.Left(30));
    EXPECT_STREQ("", s.Left(-1));
    EXPECT_STREQ("789", s.Right(3));
    EXPECT_STREQ("0123456789", s.Right(30));
    EXPECT_STREQ("0123", s.SpanIncluding("3210"));
    EXPECT_STREQ("012345", s.SpanExcluding("76"));
}

TEST(StringTest, TokenizeSkipsLeadingDelimiters)
{
    CString s(";;Bank;;Konto;Name;");
    std::vector<std::string> tokens;
    int pos = 0;
    for (CString t = s.Tokenize(";", pos); pos != -1; t = s.Tokenize(";", pos))
        tokens.push_back((LPCTSTR)t);
    EXPECT_EQ((std::vector<std::string>{"Bank", "Konto", "Name"}), tokens);
}

TEST(StringTest, TrimWithAndWithoutTargets)
{
    CString s(" \t Wert \r\n");
    EXPECT_STREQ("Wert \r\n", CString(s).TrimLeft());
    EXPECT_STREQ(" \t Wert", CString(s).TrimRight());
    EXPECT_STREQ("Wert", CString(s).Trim());
    EXPECT_STREQ("12.5", CString("0012.500").TrimLeft('0').TrimRight('0'));
    EXPECT_STREQ("Wert", CString("*-Wert-*").Trim("*-"));
    EXPECT_STREQ("", CString("   ").Trim());
}

TEST(StringTest, CaseFollowsCodePage1252)
{
    CString s("\xE4\xF6\xFC\xDF abc \xC4");
    s.MakeUpper();
    EXPECT_STREQ("\xC4\xD6\xDC\xDF ABC \xC4", s);
    s.MakeLower();
    EXPECT_STREQ("\xE4\xF6\xFC\xDF abc \xE4", s);
    EXPECT_STREQ("cba", CString("abc").MakeReverse());
}

TEST(StringTest, ComparisonsAndOperators)
{
    CString a("Apfel"), b("apfel");
    EXPECT_LT(a.Compare(b), 0);
    EXPECT_EQ(0, a.CompareNoCase(b));
    EXPECT_EQ(0, CString("\xC4pfel").CompareNoCase("\xE4PFEL"));
    EXPECT_NE(0, CString("co-op").CompareNoCase("coop")); // only case is ignored
    EXPECT_NE(0, CString("a'b").CompareNoCase("ab"));
    EXPECT_NE(0, CString("\xE4").CompareNoCase("a"));
    EXPECT_LT(CString("\xC4pfel").Collate("Birne"), 0); // locale order: Ä with A
    EXPECT_GT(CString("\xC4pfel").Compare("Birne"), 0); // byte order
    EXPECT_TRUE(a == "Apfel");
    EXPECT_TRUE("Apfel" == a);
    EXPECT_TRUE(a != b);
    EXPECT_TRUE(a < b);
    EXPECT_TRUE(b > a);
    EXPECT_TRUE(a <= CString("Apfel"));
    CString c = a + "-" + b + '!';
    EXPECT_STREQ("Apfel-apfel!", c);
    c += c;
    EXPECT_STREQ("Apfel-apfel!Apfel-apfel!", c);
    c += (LPCTSTR)c + 6;
    EXPECT_STREQ("Apfel-apfel!Apfel-apfel!apfel!Apfel-apfel!", c);
    EXPECT_STREQ("xApfel", 'x' + a);
    EXPECT_EQ('p', a[1]);
    EXPECT_EQ('\0', a.GetAt(5));
    a.SetAt(0, 'a');
    EXPECT_TRUE(a == b);
}

TEST(StringTest, IndexOutsideTheTextThrows)
{
    CString s("abc");
    for (int index : {-1, 4}) {
        try {
            s.GetAt(index);
            ADD_FAILURE() << index;
        } catch (CInvalidArgException* e) {
            e->Delete();
        }
    }
    try {
        s.SetAt(3, 'x');
        ADD_FAILURE();
    } catch (CInvalidArgException* e) {
        e->Delete();
    }
}

TEST(StringTest, BuffersGrowAndRelease)
{
    CString s("abc");
    LPTSTR p = s.GetBuffer(100);
    strcpy(p + 3, "defgh");
    s.ReleaseBuffer();
    EXPECT_STREQ("abcdefgh", s);
    EXPECT_EQ(8, s.GetLength());
    p = s.GetBuffer(0);
    p[2] = 'X';
    s.ReleaseBuffer(4);
    EXPECT_STREQ("abXd", s);

    CString empty;
    p = empty.GetBuffer();
    EXPECT_NE(nullptr, p);
    empty.ReleaseBuffer();
    EXPECT_TRUE(empty.IsEmpty());

    CString fixed;
    p = fixed.GetBufferSetLength(5);
    memcpy(p, "12345", 5);
    EXPECT_EQ(5, fixed.GetLength());
    EXPECT_STREQ("12345", fixed);
    fixed.Truncate(2);
    fixed.FreeExtra();
    EXPECT_STREQ("12", fixed);

    CString win;
    GetWindowsDirectoryA(win.GetBuffer(MAX_PATH), MAX_PATH);
    win.ReleaseBuffer();
    EXPECT_GT(win.GetLength(), 2);
    EXPECT_EQ(':', win[1]);
}

TEST(StringTest, SystemStringsRoundTrip)
{
    CString s("Gr\xFC\xDF" "e \x80");
    BSTR bstr = s.AllocSysString();
    EXPECT_EQ(7u, SysStringLen(bstr));
    EXPECT_EQ(0, wcscmp(L"Gr\u00FC\u00DFe \u20AC", bstr));
    CString back(bstr);
    EXPECT_STREQ(s, back);
    CString("neu").SetSysString(&bstr);
    EXPECT_EQ(0, wcscmp(L"neu", bstr));
    SysFreeString(bstr);
}

TEST(StringTest, LoadsFromTheResourceChainAndFormatsInserts)
{
    CString s;
    ASSERT_TRUE(s.LoadString(IDS_CORE_TEST_PLAIN));
    EXPECT_STREQ("Zahlungsverkehr", s);
    ASSERT_TRUE(s.LoadString(IDS_CORE_TEST_UMLAUT));
    EXPECT_STREQ("\xDC" "berweisung f\xFCr M\xFCller", s);
    EXPECT_FALSE(s.LoadString(3999));
    EXPECT_STREQ("Zahlungsverkehr", CString(MAKEINTRESOURCE(IDS_CORE_TEST_PLAIN)));

    AfxFormatString1(s, IDS_CORE_TEST_FORMAT1, "C:\\a.txt");
    EXPECT_STREQ("Datei C:\\a.txt fehlt", s);
    AfxFormatString2(s, IDS_CORE_TEST_FORMAT2, "eins", "zwei");
    EXPECT_STREQ("zwei vor eins, 100%", s);
    s.Format(IDS_CORE_TEST_PRINTF, "Anzahl", 3);
    EXPECT_STREQ("Anzahl: 3", s);
    s.FormatMessage("%1 und %2!d!", "A", 12);
    EXPECT_STREQ("A und 12", s);
}
