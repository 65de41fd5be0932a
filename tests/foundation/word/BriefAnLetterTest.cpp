// Letters filled through the word-processor stand-in: the calls it receives, in order, and the
// text of the saved document, byte for byte.
#include "WordLetterFixture.h"
#include "MessageBoxCatcher.h"

namespace {

const char kFullPattern[] =
    "[[SenderName]] - [[SenderAddressStr]] [[SenderAddressStrNo]] - [[SenderAddressPlz]] [[SenderAddressOrt]]\r\n"
    "[[RecipientAnrede]]\r\n"
    "[[RecipientFirstName]] [[RecipientLastName]]\r\n"
    "[[RecipientCompanyName|keine Firma]]\r\n"
    "[[RecipientZusatz]]\r\n"
    "z. Hd. [[RecipientAnsprechpartner]]\r\n"
    "[[RecipientAddressStr]] [[RecipientAddressStrNo]]\r\n"
    "[[RecipientAddressPlz]] [[RecipientAddressOrt]]\r\n"
    "[[RecipientKuLiNrText]] [[RecipientKuLiNr]]\r\n"
    "Datum: [[Date]]\r\n"
    "Betreff: [[SubjectText|kein Betreff]]\r\n"
    "[[RecipientAnredeText|Sehr geehrte Damen und Herren,]]\r\n"
    "[[InputMark]]\r\n";

// Without the person's name bookmarks: a company letter must not need them.
const char kCompanyPattern[] =
    "[[SenderName]] [[SenderAddressStr]] [[SenderAddressStrNo]] [[SenderAddressPlz]] [[SenderAddressOrt]]\r\n"
    "[[RecipientAnrede]] [[RecipientCompanyName]] [[RecipientZusatz]] [[RecipientAnsprechpartner]]\r\n"
    "[[RecipientAddressStr]] [[RecipientAddressStrNo]] [[RecipientAddressPlz]] [[RecipientAddressOrt]]\r\n"
    "[[RecipientKuLiNrText]] [[RecipientKuLiNr]] [[Date]] [[SubjectText]] [[RecipientAnredeText]][[InputMark]]";

void FillPersonLetter(CBriefAn& letter, const std::string& pattern, const std::string& dir)
{
    EXPECT_TRUE(letter.SetPatternFile(pattern.c_str()));
    letter.SetSender("Quorvel Test GmbH", "Hauptstra\xDF" "e", "12a", "80331", "M\xFCnchen");
    letter.SetRecipientPerson("Herrn", "J\xFCrgen", "M\xFCller", "Abt. Einkauf", "Gartenweg", "7", "10115", "Berlin");
    letter.SetKuLiNummerZusatz("Kunden-Nr.", "K-4711");
    letter.SetRecipientAnredeText("Sehr geehrter Herr M\xFCller,");
    letter.SetSubjectText("Ihre Rechnung vom 1.12.");
    letter.SetOpenSaveDir(dir.c_str());
}

std::string PersonLetterText()
{
    return "Quorvel Test GmbH - Hauptstra\xDF" "e 12a - 80331 M\xFCnchen\r\n"
           "Herrn\r\n"
           "J\xFCrgen M\xFCller\r\n"
           "keine Firma\r\n"
           "Abt. Einkauf\r\n"
           "z. Hd.  \r\n"
           "Gartenweg 7\r\n"
           "10115 Berlin\r\n"
           "Kunden-Nr. K-4711\r\n"
           "Datum: " + WordLetterTest::Today() + "\r\n"
           "Betreff: Ihre Rechnung vom 1.12.\r\n"
           "Sehr geehrter Herr M\xFCller,\r\n"
           "\r\n";
}

} // namespace

TEST_F(WordLetterTest, PersonLetterIsFilledShownAndSaved)
{
    std::string pattern = WritePattern("muster.txt", kFullPattern);
    std::string target = m_dir.File("brief.doc");
    CBriefAn letter;
    FillPersonLetter(letter, pattern, m_dir.Path());
    MessageBoxCatcher boxes;

    EXPECT_EQ(0, letter.PrintAndSaveAs(target.c_str()));

    EXPECT_EQ(0u, boxes.Count());
    EXPECT_EQ("Application.Create\n"
              "Documents.Add(" + pattern + ")\n"
              "Application.ChangeFileOpenDirectory(" + m_dir.Path() + ")\n"
              "Range.Text[SenderName]=Quorvel Test GmbH\n"
              "Range.Text[SenderAddressStr]=Hauptstra\xDF" "e\n"
              "Range.Text[SenderAddressStrNo]=12a\n"
              "Range.Text[SenderAddressPlz]=80331\n"
              "Range.Text[SenderAddressOrt]=M\xFCnchen\n"
              "Range.Text[RecipientAnrede]=Herrn\n"
              "Range.Text[RecipientFirstName]=J\xFCrgen\n"
              "Range.Text[RecipientLastName]=M\xFCller\n"
              "Range.Text[RecipientZusatz]=Abt. Einkauf\n"
              "Range.Text[RecipientAnsprechpartner]= \n"
              "Range.Text[RecipientAddressStr]=Gartenweg\n"
              "Range.Text[RecipientAddressStrNo]=7\n"
              "Range.Text[RecipientAddressPlz]=10115\n"
              "Range.Text[RecipientAddressOrt]=Berlin\n"
              "Range.Text[RecipientKuLiNrText]=Kunden-Nr.\n"
              "Range.Text[RecipientKuLiNr]=K-4711\n"
              "Range.Text[RecipientAnredeText]=Sehr geehrter Herr M\xFCller,\n"
              "Range.Text[SubjectText]=Ihre Rechnung vom 1.12.\n"
              "Range.Text[Date]=" + Today() + "\n"
              "Selection.GoTo(-1, <omitted>, <omitted>, InputMark)\n"
              "Application.Visible=True\n"
              "Application.Activate()\n"
              "Document.SaveAs(" + target + ")\n"
              "Application.Release\n",
              CallLog());
    EXPECT_EQ(PersonLetterText(), m_dir.Read("brief.doc"));
}

TEST_F(WordLetterTest, PrintWithoutFileNameSavesNothingAndSkipsEmptyOptionalTexts)
{
    std::string pattern = WritePattern("muster.txt", kFullPattern);
    CBriefAn letter;
    letter.SetPatternFile(pattern.c_str());
    letter.SetSender("Quorvel", "", "", "", "");

    EXPECT_EQ(0, letter.Print());

    EXPECT_EQ("Application.Create\n"
              "Documents.Add(" + pattern + ")\n"
              "Range.Text[SenderName]=Quorvel\n"
              "Range.Text[SenderAddressStr]= \n"
              "Range.Text[SenderAddressStrNo]= \n"
              "Range.Text[SenderAddressPlz]= \n"
              "Range.Text[SenderAddressOrt]= \n"
              "Range.Text[RecipientAnrede]= \n"
              "Range.Text[RecipientFirstName]= \n"
              "Range.Text[RecipientLastName]= \n"
              "Range.Text[RecipientZusatz]= \n"
              "Range.Text[RecipientAnsprechpartner]= \n"
              "Range.Text[RecipientAddressStr]= \n"
              "Range.Text[RecipientAddressStrNo]= \n"
              "Range.Text[RecipientAddressPlz]= \n"
              "Range.Text[RecipientAddressOrt]= \n"
              "Range.Text[RecipientKuLiNrText]= \n"
              "Range.Text[RecipientKuLiNr]= \n"
              "Range.Text[Date]=" + Today() + "\n"
              "Selection.GoTo(-1, <omitted>, <omitted>, InputMark)\n"
              "Application.Visible=True\n"
              "Application.Activate()\n"
              "Application.Release\n",
              CallLog());
}

TEST_F(WordLetterTest, EmptyTextsBecomeBlanksAndEmptySubjectKeepsThePatternText)
{
    std::string pattern = WritePattern("muster.txt", kFullPattern);
    CBriefAn letter;
    letter.SetPatternFile(pattern.c_str());
    letter.SetSender("Quorvel", "Ring", "1", "50667", "");
    letter.SetRecipientPerson("Frau", "Erika", "", "", "Weg", "2", "20095", "Hamburg");

    EXPECT_EQ(0, letter.PrintAndSaveAs(m_dir.File("leer.doc").c_str()));

    EXPECT_EQ("Quorvel - Ring 1 - 50667  \r\n"
              "Frau\r\n"
              "Erika  \r\n"
              "keine Firma\r\n"
              " \r\n"
              "z. Hd.  \r\n"
              "Weg 2\r\n"
              "20095 Hamburg\r\n"
              "   \r\n"
              "Datum: " + Today() + "\r\n"
              "Betreff: kein Betreff\r\n"
              "Sehr geehrte Damen und Herren,\r\n"
              "\r\n",
              m_dir.Read("leer.doc"));
}

TEST_F(WordLetterTest, CompanyNameStoredEarlierWinsOverThePersonsNames)
{
    std::string pattern = WritePattern("firma.txt", kCompanyPattern);
    CBriefAn letter;
    letter.SetPatternFile(pattern.c_str());
    letter.SetSender("Quorvel", "Ring", "1", "50667", "K\xF6ln");
    letter.SetRecipientCompany("Firma", "Muster AG", "Zentrale", "Frau Schmidt", "Allee", "3", "01067", "Dresden");
    letter.SetRecipientPerson("Herrn", "Max", "Mustermann", "", "Platz", "4", "04109", "Leipzig");
    letter.SetKuLiNummerZusatz("Lieferanten-Nr.", "L-17");

    EXPECT_EQ(0, letter.PrintAndSaveAs(m_dir.File("firma.doc").c_str()));

    std::string log = CallLog();
    EXPECT_EQ(std::string::npos, log.find("RecipientFirstName"));
    EXPECT_EQ(std::string::npos, log.find("RecipientLastName"));
    EXPECT_EQ("Quorvel Ring 1 50667 K\xF6ln\r\n"
              "Herrn Muster AG   Frau Schmidt\r\n"
              "Platz 4 04109 Leipzig\r\n"
              "Lieferanten-Nr. L-17 " + Today() + "  ",
              m_dir.Read("firma.doc"));
}

TEST_F(WordLetterTest, CopiesCarryEveryField)
{
    std::string pattern = WritePattern("muster.txt", kFullPattern);
    CBriefAn original;
    FillPersonLetter(original, pattern, m_dir.Path());
    CBriefAn copied(original);
    CBriefAn assigned;
    assigned.SetRecipientCompany("Firma", "Andere GmbH", "x", "y", "z", "1", "2", "3");
    assigned = original;

    EXPECT_EQ(0, copied.PrintAndSaveAs(m_dir.File("kopie.doc").c_str()));
    EXPECT_EQ(0, assigned.PrintAndSaveAs(m_dir.File("zuweisung.doc").c_str()));

    EXPECT_EQ(PersonLetterText(), m_dir.Read("kopie.doc"));
    EXPECT_EQ(PersonLetterText(), m_dir.Read("zuweisung.doc"));
    EXPECT_NE(std::string::npos, CallLog().find("ChangeFileOpenDirectory(" + m_dir.Path() + ")"));
}
