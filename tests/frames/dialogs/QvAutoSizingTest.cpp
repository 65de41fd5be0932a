// Auto-sizing of a resizable dialog: control rectangles from factors, XML layouts (general and
// per screen width, unknown ids and malformed factors), the minimum size.
#include "AutoSizingIds.h"
#include "FramesHost.h"
#include "frames/dialogs/QvAutoSizing.h"
#include "TempDir.h"

using Quorvel::UI::CQvAutoSizing;

namespace {

class QvAutoSizingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::CoInitialize(NULL);
        ASSERT_TRUE(m_dialog.Create(IDD_AUTOSIZE, NULL));
    }
    void TearDown() override
    {
        m_dialog.DestroyWindow();
        ::CoUninitialize();
    }
    CRect ControlRect(int id)
    {
        CRect rc;
        m_dialog.GetDlgItem(id)->GetWindowRect(&rc);
        m_dialog.ScreenToClient(&rc);
        return rc;
    }
    CRect ClientRect()
    {
        CRect rc;
        m_dialog.GetClientRect(&rc);
        return rc;
    }
    IXMLDOMDocumentPtr Document(const char* xml)
    {
        IXMLDOMDocumentPtr doc;
        EXPECT_TRUE(SUCCEEDED(doc.CreateInstance(CLSID_DOMDocument30)));
        VARIANT_BOOL ok = VARIANT_FALSE;
        doc->loadXML(_bstr_t(xml), &ok);
        EXPECT_EQ(VARIANT_TRUE, ok);
        return doc;
    }

    CDialog m_dialog;
};

TEST_F(QvAutoSizingTest, EdgesFollowTheirShareOfTheSizeChange)
{
    struct Case {
        CRect factors;
        int dx, dy;
        CRect shift; // expected change of left, top, right, bottom
    } cases[] = {
        {CRect(0, 0, 1000, 1000), 100, 60, CRect(0, 0, 100, 60)},
        {CRect(1000, 0, 1000, 0), 100, 60, CRect(100, 0, 100, 0)},
        {CRect(0, 1000, 0, 1000), 100, 60, CRect(0, 60, 0, 60)},
        {CRect(500, 0, 500, 0), 101, 0, CRect(50, 0, 50, 0)},
        {CRect(0, 0, 333, 0), 30, 0, CRect(0, 0, 9, 0)},
        {CRect(0, 0, 1000, 0), -20, 0, CRect(0, 0, -20, 0)},
    };
    CRect client = ClientRect();
    for (const Case& c : cases) {
        CQvAutoSizing sizing;
        sizing.AddControl(IDC_AS_LIST, c.factors);
        sizing.Init(&m_dialog, "", "", IXMLDOMDocumentPtr(), 0);
        CRect start = ControlRect(IDC_AS_LIST);
        ASSERT_EQ(0, sizing.OnSize(SIZE_RESTORED, client.right + c.dx, client.bottom + c.dy));
        CRect now = ControlRect(IDC_AS_LIST);
        EXPECT_EQ(start.left + c.shift.left, now.left);
        EXPECT_EQ(start.top + c.shift.top, now.top);
        EXPECT_EQ(start.right + c.shift.right, now.right);
        EXPECT_EQ(start.bottom + c.shift.bottom, now.bottom);
        sizing.OnSize(SIZE_RESTORED, client.right, client.bottom); // back to the start
        EXPECT_EQ(start, ControlRect(IDC_AS_LIST));
    }
}

// Controls added by code or by a layout after Init keep their place and follow their factors.
TEST_F(QvAutoSizingTest, ControlsAddedAfterInitStartWhereTheyStand)
{
    const char* layout = "<Settings><Dialoge><Maske><Elemente>"
                         "<E id='3102' left='1000' right='1000' top='1000' bottom='1000'/>"
                         "</Elemente></Maske></Dialoge></Settings>";
    CRect client = ClientRect();
    const CRect list = ControlRect(IDC_AS_LIST), ok = ControlRect(IDC_AS_OK), note = ControlRect(IDC_AS_NOTE);
    CQvAutoSizing sizing;
    sizing.Init(&m_dialog, "", "", IXMLDOMDocumentPtr(), 0);
    EXPECT_TRUE(sizing.AddControl(IDC_AS_LIST, CRect(0, 0, 1000, 1000)));
    EXPECT_FALSE(sizing.AddControl(4711, CRect(0, 0, 1000, 1000))) << "no such control";
    ASSERT_EQ(0, sizing.OnSize(SIZE_RESTORED, client.right + 40, client.bottom + 20));
    EXPECT_EQ(CRect(list.left, list.top, list.right + 40, list.bottom + 20), ControlRect(IDC_AS_LIST));

    // Added while the window is larger: the control stands where it is for this size.
    ASSERT_EQ(0, sizing.LoadSettings(Document(layout), "Maske", ""));
    sizing.AddControl(IDC_AS_NOTE, CRect(0, 1000, 0, 1000));
    EXPECT_EQ(ok, ControlRect(IDC_AS_OK));
    ASSERT_EQ(0, sizing.OnSize(SIZE_RESTORED, client.right + 50, client.bottom + 30));
    EXPECT_EQ(CRect(ok.left + 10, ok.top + 10, ok.right + 10, ok.bottom + 10), ControlRect(IDC_AS_OK));
    EXPECT_EQ(CRect(note.left, note.top + 10, note.right, note.bottom + 10), ControlRect(IDC_AS_NOTE));
    EXPECT_EQ(CRect(list.left, list.top, list.right + 50, list.bottom + 30), ControlRect(IDC_AS_LIST));
}

TEST_F(QvAutoSizingTest, NothingRegisteredAnswersMinusTwo)
{
    CQvAutoSizing sizing;
    sizing.Init(&m_dialog, "", "", IXMLDOMDocumentPtr(), 0);
    EXPECT_EQ(-2, sizing.OnSize(SIZE_RESTORED, 500, 400));
}

const char kLayout[] =
    "<Settings>"
    "<Dialoge><Auswahl><Elemente>"
    "<E id=\"3101\" left=\"0\" top=\"0\" right=\"1000\" bottom=\"1000\"/>"
    "<E id=\"3102\" left=\"1000\" top=\"1000\" right=\"1000\" bottom=\"1000\"/>"
    "<E id=\"4711\" left=\"1000\" right=\"1000\"/>"
    "<E id=\"3103\" left=\"abc\" top=\"1000\"/>"
    "</Elemente></Auswahl></Dialoge>"
    "<Dialoge iCXScreen=\"1024\"><Auswahl><Elemente>"
    "<E id=\"3101\" right=\"500\"/>"
    "</Elemente></Auswahl></Dialoge>"
    "</Settings>";

TEST_F(QvAutoSizingTest, GeneralLayoutGivesFactorsUnknownIdsAndBadValuesAreLeftOut)
{
    CQvAutoSizing sizing;
    EXPECT_EQ(0, sizing.Init(&m_dialog, "", "Auswahl", Document(kLayout), 0));
    CRect factors;
    ASSERT_TRUE(sizing.GetFactors(IDC_AS_LIST, factors));
    EXPECT_EQ(CRect(0, 0, 1000, 1000), factors);
    ASSERT_TRUE(sizing.GetFactors(IDC_AS_OK, factors));
    EXPECT_EQ(CRect(1000, 1000, 1000, 1000), factors);
    EXPECT_FALSE(sizing.GetFactors(4711, factors)) << "not a control of the dialog";
    EXPECT_FALSE(sizing.GetFactors(IDC_AS_NOTE, factors)) << "a factor that is no number";
    CRect ok = ControlRect(IDC_AS_OK);
    CRect client = ClientRect();
    sizing.OnSize(SIZE_RESTORED, client.right + 40, client.bottom + 30);
    EXPECT_EQ(ok.left + 40, ControlRect(IDC_AS_OK).left);
    EXPECT_EQ(ok.top + 30, ControlRect(IDC_AS_OK).top);
}

TEST_F(QvAutoSizingTest, LayoutForTheScreenWidthWinsOverTheGeneralOne)
{
    struct Case {
        int screen;
        CRect expected;
    } cases[] = {
        {1024, CRect(0, 0, 500, 0)},
        {800, CRect(0, 0, 1000, 1000)},
        {0, CRect(0, 0, 1000, 1000)},
    };
    for (const Case& c : cases) {
        CQvAutoSizing sizing;
        EXPECT_EQ(0, sizing.Init(&m_dialog, "", "Auswahl", Document(kLayout), c.screen));
        CRect factors;
        ASSERT_TRUE(sizing.GetFactors(IDC_AS_LIST, factors)) << c.screen;
        EXPECT_EQ(c.expected, factors) << c.screen;
    }
}

TEST_F(QvAutoSizingTest, MissingLayoutKeepsTheFactors)
{
    CQvAutoSizing sizing;
    sizing.AddControl(IDC_AS_LIST, CRect(0, 0, 1000, 0));
    EXPECT_EQ(-1, sizing.Init(&m_dialog, "", "Anderer", Document(kLayout), 0));
    EXPECT_EQ(-1, sizing.LoadSettings("C:\\gibt\\es\\nicht.xml", "Auswahl"));
    CRect factors;
    ASSERT_TRUE(sizing.GetFactors(IDC_AS_LIST, factors));
    EXPECT_EQ(CRect(0, 0, 1000, 0), factors);
}

// The layout file of exactly the name given is read, "%" and two hexadecimal digits included.
TEST_F(QvAutoSizingTest, LayoutFileIsReadByItsExactName)
{
    TempDir dir;
    dir.Write("Layout%41.xml", kLayout);
    dir.Write("LayoutA.xml", "<Settings><Dialoge><Auswahl><Elemente><E id=\"3101\" right=\"250\"/>"
                             "</Elemente></Auswahl></Dialoge></Settings>");
    CQvAutoSizing sizing;
    EXPECT_EQ(0, sizing.Init(&m_dialog, dir.File("Layout%41.xml").c_str(), "Auswahl", IXMLDOMDocumentPtr(), 0));
    CRect factors;
    ASSERT_TRUE(sizing.GetFactors(IDC_AS_LIST, factors));
    EXPECT_EQ(CRect(0, 0, 1000, 1000), factors);
    EXPECT_EQ(-1, sizing.LoadSettings(dir.File("Layout%41%41.xml").c_str(), "Auswahl"));
}

TEST_F(QvAutoSizingTest, DraggingBelowTheMinimumKeepsTheOppositeEdge)
{
    CQvAutoSizing sizing;
    sizing.AddControl(IDC_AS_LIST, CRect(0, 0, 1000, 1000));
    sizing.Init(&m_dialog, "", "", IXMLDOMDocumentPtr(), 0);
    CRect window;
    m_dialog.GetWindowRect(&window);
    int minWidth = window.Width() - 10, minHeight = window.Height() - 10;
    struct Case {
        UINT side;
        bool rightKept, bottomKept;
    } cases[] = {
        {WMSZ_LEFT, true, true},       {WMSZ_RIGHT, false, true},    {WMSZ_TOPLEFT, true, true},
        {WMSZ_BOTTOMRIGHT, false, false}, {WMSZ_TOP, true, true},     {WMSZ_BOTTOMLEFT, true, false},
    };
    for (const Case& c : cases) {
        RECT proposed = {100, 100, 150, 130};
        sizing.OnSizing(c.side, &proposed);
        EXPECT_EQ(minWidth, proposed.right - proposed.left) << c.side;
        EXPECT_EQ(minHeight, proposed.bottom - proposed.top) << c.side;
        EXPECT_EQ(c.rightKept, proposed.right == 150) << c.side;
        EXPECT_EQ(c.bottomKept, proposed.bottom == 130) << c.side;
    }
}

} // namespace

namespace {

class RememberingSizing : public CQvAutoSizing {
public:
    RememberingSizing() { m_bRememberPosition = 1; }
};

TEST_F(QvAutoSizingTest, PositionIsRememberedInTheProfileAndRestoredOnlyOnScreen)
{
    const char kEntry[] = "AutoSizingTest";
    {
        RememberingSizing sizing;
        sizing.SetRegEntry(kEntry);
        sizing.Init(&m_dialog, "", "", IXMLDOMDocumentPtr(), 0);
        m_dialog.SetWindowPos(NULL, 40, 30, 420, 260, SWP_NOZORDER);
        sizing.OnDestroy();
        EXPECT_FALSE(sizing.GetDialogActive());
    }
    EXPECT_EQ(CString("40, 30, 460, 290"), theApp.GetProfileString("SizeableDialog", kEntry, ""));
    m_dialog.SetWindowPos(NULL, 0, 0, 300, 200, SWP_NOZORDER);
    {
        RememberingSizing sizing;
        sizing.SetRegEntry(kEntry);
        sizing.Init(&m_dialog, "", "", IXMLDOMDocumentPtr(), 0);
        CRect rc;
        m_dialog.GetWindowRect(&rc);
        EXPECT_EQ(CRect(40, 30, 460, 290), rc);
    }
    theApp.WriteProfileString("SizeableDialog", kEntry, "-5, 30, 460, 290");
    m_dialog.SetWindowPos(NULL, 0, 0, 300, 200, SWP_NOZORDER);
    {
        RememberingSizing sizing;
        sizing.SetRegEntry(kEntry);
        sizing.Init(&m_dialog, "", "", IXMLDOMDocumentPtr(), 0);
        CRect rc;
        m_dialog.GetWindowRect(&rc);
        EXPECT_EQ(CRect(0, 0, 300, 200), rc) << "a position off the screen is not applied";
    }
    theApp.WriteProfileString("SizeableDialog", kEntry, NULL);
}

} // namespace
