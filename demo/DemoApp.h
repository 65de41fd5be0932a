#pragma once
// The sample host's application object.
#include "framework.h"
#include "foundation/app/QVAPPBAS.h"

// The timer with which a demo dialog fills itself in and closes.
const UINT_PTR kAutoTimer = 1;

class CDemoApp : public CQVAppBase {
public:
    CDemoApp();
    virtual BOOL InitInstance();
    virtual int ExitInstance();

    // Reports an exception that no one handled, as the application base does.
    void ReportUnhandled(CException* e);

    // Whether the demo dialog waits for the user instead of closing by itself.
    bool m_bInteractive;
    int m_nResult;
};

extern CDemoApp theApp;

// The steps of the walk-through; each prints what it did and returns false on a failure.
bool DemoModules();
// The file version of a loaded module ("1.2.3.4"), of the host itself for NULL; "?" without one.
CString DemoModuleVersion(const char* module);
bool DemoFoundation(CDemoApp& app);
bool DemoTheme();
bool DemoIdentifiers();
bool DemoPayment();
bool DemoZahlungslauf(bool interactive);
// Answers every message box of the thread with Ja or OK (printing its first line) while on.
void DemoBeantworteFragen(bool an);
// The payment wizard on the sample list: the DTAUS kind on the kind page, the query page and the
// overview up to the payment run.
bool DemoZahlungsassistent(bool interactive);
// The payment road through the wizard: overview, correction, proposal, DTAUS; its files go to
// `folder` ("Zahlungsweg" beside the host when null).
bool DemoZahlungsweg(bool interactive, const char* folder);
bool DemoDialog(bool interactive);
bool DemoRoundCorner(bool interactive);
bool DemoWizard(bool interactive);
bool DemoMessageBox(bool interactive);
bool DemoEdits(bool interactive);
bool DemoAssistant(bool interactive);
bool DemoButtons(bool interactive);
// Registers the window classes of the library's buttons that the host's templates name.
void DemoRegisterButtonClasses();
bool DemoProgressBox(bool interactive);
bool DemoMemo(bool interactive);
bool DemoCritical(bool interactive);
bool DemoAbout(bool interactive);
bool DemoOnline();
// The account manager sets up the online contact of an account, and the transaction processing
// lists it (run inside the online step, which sets the installation's folder).
bool DemoOnlineKonten();
bool DemoBankverbindung(bool interactive);
// Registers a stand-in COM server lying next to the host (its DllRegisterServer).
HRESULT DemoRegisterStandin(const char* dll);
bool DemoFrames(bool interactive);
// Shows the window and dispatches messages until it is destroyed.
void DemoRunWindow(CWnd& wnd);
bool DemoForms();
// The host's transfer form, kept in the form folder "Formulardruck\Vorlagen" beside the host:
// its name, and making sure it is there (the form folder g_strFormularVerzeichnis is set to it).
const char* DemoFormularName();
bool DemoLegeFormularAn();
// The pages of a PostScript file ("%%Page:" comments); 0 when it cannot be read.
int DemoPostScriptSeiten(const CString& pfad);
// The grid exported to XML and through the Excel stand-in.
bool DemoExport();
// The configurable sheet: sorting, quick find and its layout in the profile.
bool DemoVarSheet(bool interactive);
// Drag and drop from a list of payees onto the drop-target sheet.
bool DemoDragDrop(bool interactive);

// Picture mode: shows each dialog until tools/screenshots.sh has captured it.
bool DemoPictures(const char* folder);
// The windows it shows.
void DemoDialogPicture();
void DemoRoundCornerPicture();
void DemoWizardPicture();
void DemoWizardLastPagePicture();
void DemoMessageBoxPicture();
void DemoProgressPicture();
void DemoKalenderPicture();
void DemoKalenderDropDownPicture();
void DemoEditsPicture();
void DemoAssistantPicture();
void DemoButtonsPicture();
void DemoProgressBoxPicture();
void DemoMemoPicture();
void DemoGridPicture();
void DemoGridThemePicture();
void DemoGridSearchPicture();
void DemoGridFilterPicture();
void DemoGridEditPicture();
void DemoGridListPicture();
void DemoVarSheetPicture();
void DemoVarSheetEinstellungenPicture();
void DemoVarSheetDruckPicture();
void DemoVarSheetSuchenPicture();
void DemoVarSheetEinfacheSuchePicture();
void DemoDragDropPicture();
void DemoCriticalPicture();
void DemoAboutPicture();
void DemoRemoteSupportPicture();
void DemoFramesPicture();
void DemoFormularDateiPicture();
void DemoFreiTextPicture();
void DemoFormularEditorPicture();
void DemoBankverbindungPicture();
// The overview page's correction dialogs: bank connection, purpose and collective order.
void DemoBankKorrekturPicture();
void DemoVerwendungszweckPicture();
void DemoSammelzahlungPicture();
void DemoProtokollPicture();
void DemoKontoauszugPicture();
void DemoEinzelListePicture();
void DemoOrdnerwahlPicture();
void DemoNeuerOrdnerPicture();
void DemoFehlermeldungPicture();
void DemoComFehlerPicture();
void DemoDateCalendarPicture();
void DemoKalenderWochePicture();
void DemoPartialDatePicture();
void DemoTipPicture();
void DemoNodeTreePicture();
void DemoSelectPopupPicture();
void DemoMenuButtonPicture();
void DemoContextMenuPicture();
void DemoWizardTabsPicture();
// The payment wizard on each of its pages, and its ask box.
void DemoZvkZielPicture();
void DemoZvkAbfragePicture();
void DemoZvkFormularPicture();
void DemoZvkFormularEUPicture();
void DemoZvkHintEuroPicture();
void DemoZvkKontoAuszugPicture();
void DemoAskMessageBoxPicture();
void DemoZahlungswegUebersichtPicture();
void DemoEinzelPagePicture();
// The boxes that name transfers a payment holds back, leaves unsent or leaves in the database.
void DemoOnlineZurueckgehaltenPicture();
void DemoOnlineVorgemerktPicture();
void DemoOnlineAndererAbsenderPicture();
void DemoAndererWegZurueckgehaltenPicture();
void DemoOnlineGeteiltPicture();
void DemoOnlineAbbruchPicture();
void DemoOnlineAufraeumenPicture();
void DemoEinzelVergebenPicture();
void DemoEinzelFehltPicture();
void DemoEinzelAndererAbsenderPicture();
// The boxes of the form road that name orders a print run leaves unpaid.
void DemoFormularVerdorbenPicture();
void DemoDruckauftragUnfertigPicture();
void DemoDruckauftragVielePicture();
void DemoGruppeNichtGedrucktPicture();
void DemoOnlineNichtGespeichertPicture();
// The boxes of an export to StarMoney that stops or fails.
void DemoStarMoneyAbgelehntPicture();
void DemoStarMoneyBrueckenfehlerPicture();
void DemoStarMoneyNichtsUebergebenPicture();
void DemoStarMoneyNachUebergabePicture();
