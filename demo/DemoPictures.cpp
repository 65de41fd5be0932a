// Picture mode (/bilder <folder>): the sample host opens its dialogs and windows one after the
// other and leaves each open until tools/screenshots.sh has taken its picture.
//
// For every window the host writes "<folder>\<name>.ready" with the window's screen rectangle
// ("left top width height"); the script captures that part of the screen and deletes the file,
// and the host then closes the window with WM_CLOSE and opens the next one.
#include "DemoApp.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {
// A window to picture: its file name (without ".png") and a function that shows it modally
// and returns once it is closed.
struct DemoPicture {
    const char* name;
    void (*show)();
};

// To add a dialog, add a line here.
const DemoPicture kPictures[] = {
    {"Zahlung_erfassen", DemoDialogPicture},
    {"Rahmen_runde_Ecken", DemoRoundCornerPicture},
    {"Assistent_Seite1", DemoWizardPicture},
    {"Assistent_Seite3", DemoWizardLastPagePicture},
    {"Meldung_abschaltbar", DemoMessageBoxPicture},
    {"Bitte_warten", DemoProgressPicture},
    {"Kalender", DemoKalenderPicture},
    {"Kalender_Aufklapp", DemoKalenderDropDownPicture},
    {"Maskenfelder", DemoEditsPicture},
    {"Assistent_Agenda", DemoAssistantPicture},
    {"Schaltflaechen", DemoButtonsPicture},
    {"Fortschrittsanzeige", DemoProgressBoxPicture},
    {"Notiz", DemoMemoPicture},
    {"Tabelle", DemoGridPicture},
    {"Tabelle_Design", DemoGridThemePicture},
    {"Tabelle_Suche", DemoGridSearchPicture},
    {"Tabelle_Filter", DemoGridFilterPicture},
    {"Tabelle_Bearbeiten", DemoGridEditPicture},
    {"Tabelle_Auswahlliste", DemoGridListPicture},
    {"Konfigurierbare_Liste", DemoVarSheetPicture},
    {"Liste_Einstellungen", DemoVarSheetEinstellungenPicture},
    {"Liste_Druckoptionen", DemoVarSheetDruckPicture},
    {"Liste_Suchen_Kriterien", DemoVarSheetSuchenPicture},
    {"Liste_Suchen_einfach", DemoVarSheetEinfacheSuchePicture},
    {"Ziehen_und_Ablegen", DemoDragDropPicture},
    {"Schwellenwerte", DemoCriticalPicture},
    {"Info", DemoAboutPicture},
    {"Fernwartung_Hinweis", DemoRemoteSupportPicture},
    {"Rahmen_Leisten_Teiler", DemoFramesPicture},
    {"Formularvorlagen", DemoFormularDateiPicture},
    {"Freier_Text", DemoFreiTextPicture},
    {"Formulareditor", DemoFormularEditorPicture},
    {"Bankverbindung", DemoBankverbindungPicture},
    {"Bank_Korrektur", DemoBankKorrekturPicture},
    {"Verwendungszweck_Korrektur", DemoVerwendungszweckPicture},
    {"Sammelzahlung", DemoSammelzahlungPicture},
    {"Online_Resultate", DemoProtokollPicture},
    {"Kontoauszuege", DemoKontoauszugPicture},
    {"Einzelueberweisungen", DemoEinzelListePicture},
    {"Ordnerwahl", DemoOrdnerwahlPicture},
    {"Neuer_Ordner", DemoNeuerOrdnerPicture},
    {"Fehlermeldung", DemoFehlermeldungPicture},
    {"COM_Fehler", DemoComFehlerPicture},
    {"Datumsfeld_Kalender", DemoDateCalendarPicture},
    {"Kalender_Woche", DemoKalenderWochePicture},
    {"Teildatum", DemoPartialDatePicture},
    {"Tipp", DemoTipPicture},
    {"Kontenbaum", DemoNodeTreePicture},
    {"Auswahlliste_offen", DemoSelectPopupPicture},
    {"Menueschaltflaeche_offen", DemoMenuButtonPicture},
    {"Kontextmenue", DemoContextMenuPicture},
    {"Assistent_Register", DemoWizardTabsPicture},
    {"Zahlungsassistent_Zahlungsart", DemoZvkZielPicture},
    {"Zahlungsassistent_Abfrage", DemoZvkAbfragePicture},
    {"Zahlungsassistent_Formular", DemoZvkFormularPicture},
    {"Zahlungsassistent_Formular_EU", DemoZvkFormularEUPicture},
    {"Zahlungsassistent_Hinweis", DemoZvkHintEuroPicture},
    {"Zahlungsassistent_Kontoauszug", DemoZvkKontoAuszugPicture},
    {"Zahlungsassistent_Rueckfrage", DemoAskMessageBoxPicture},
    {"Zahlungsassistent_Uebersicht", DemoZahlungswegUebersichtPicture},
    {"Zahlungseingabe", DemoEinzelPagePicture},
    {"Meldung_Online_zurueckgehalten", DemoOnlineZurueckgehaltenPicture},
    {"Meldung_Vormerkung_bleibt", DemoOnlineVorgemerktPicture},
    {"Meldung_anderes_Absenderkonto", DemoOnlineAndererAbsenderPicture},
    {"Meldung_anderer_Weg_zurueckgehalten", DemoAndererWegZurueckgehaltenPicture},
    {"Meldung_geteilte_Transaktion", DemoOnlineGeteiltPicture},
    {"Meldung_Online_abgebrochen", DemoOnlineAbbruchPicture},
    {"Meldung_nicht_aufgeraeumt", DemoOnlineAufraeumenPicture},
    {"Meldung_Einzelzahlung_vergeben", DemoEinzelVergebenPicture},
    {"Meldung_Einzelzahlung_fehlt", DemoEinzelFehltPicture},
    {"Meldung_Einzelzahlung_anderes_Konto", DemoEinzelAndererAbsenderPicture},
    {"Meldung_Formular_verdorben", DemoFormularVerdorbenPicture},
    {"Meldung_Druckauftrag_unfertig", DemoDruckauftragUnfertigPicture},
    {"Meldung_Druckauftrag_viele", DemoDruckauftragVielePicture},
    {"Meldung_Gruppe_nicht_gedruckt", DemoGruppeNichtGedrucktPicture},
    {"Meldung_Online_nicht_gespeichert", DemoOnlineNichtGespeichertPicture},
    {"Meldung_StarMoney_abgelehnt", DemoStarMoneyAbgelehntPicture},
    {"Meldung_StarMoney_Brueckenfehler", DemoStarMoneyBrueckenfehlerPicture},
    {"Meldung_StarMoney_nichts_uebergeben", DemoStarMoneyNichtsUebergebenPicture},
    {"Meldung_StarMoney_nach_Uebergabe", DemoStarMoneyNachUebergabePicture},
};

const UINT kTickMs = 100;
const int kSettleTicks = 5;     // paint and reach the X server before the picture is taken
const int kTimeoutTicks = 600;  // the script answers within a minute or the run fails

struct PictureState {
    std::string readyFile;
    HWND window;
    int ticks;
    bool announced;
    bool timedOut;
};
PictureState g_state;

BOOL CALLBACK FindShownWindow(HWND hWnd, LPARAM lParam)
{
    // Top-level windows come in z-order; a modal window is the first enabled, visible one.
    if (!::IsWindowVisible(hWnd) || !::IsWindowEnabled(hWnd))
        return TRUE;
    // A dropped list of a combo box and an open menu are part of the window below them.
    char className[16] = "";
    ::GetClassNameA(hWnd, className, sizeof className);
    if (strcmp(className, "ComboLBox") == 0 || strcmp(className, "#32768") == 0)
        return TRUE;
    *reinterpret_cast<HWND*>(lParam) = hWnd;
    return FALSE;
}

HWND ShownWindow()
{
    HWND found = NULL;
    ::EnumThreadWindows(::GetCurrentThreadId(), FindShownWindow, reinterpret_cast<LPARAM>(&found));
    return found;
}

bool Announce(HWND hWnd, const std::string& file)
{
    RECT rc;
    ::GetWindowRect(hWnd, &rc);
    std::string temp = file + ".tmp";
    FILE* f = fopen(temp.c_str(), "w");
    if (f == NULL)
        return false;
    fprintf(f, "%ld %ld %ld %ld\n", rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
    fclose(f);
    // The script must never see a half-written file.
    return ::MoveFileExA(temp.c_str(), file.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
}

void CALLBACK PictureTick(HWND, UINT, UINT_PTR, DWORD)
{
    PictureState& s = g_state;
    HWND shown = ShownWindow();
    if (shown == NULL)
        return;
    if (shown != s.window) {
        s.window = shown;
        s.ticks = 0;
        ::RedrawWindow(shown, NULL, NULL, RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
    ++s.ticks;
    if (!s.announced && s.ticks >= kSettleTicks)
        s.announced = Announce(shown, s.readyFile);
    bool taken = s.announced && ::GetFileAttributesA(s.readyFile.c_str()) == INVALID_FILE_ATTRIBUTES;
    s.timedOut = s.ticks > kTimeoutTicks;
    if (taken || s.timedOut) {
        // An open menu's loop ends first, then the window below it closes.
        ::EndMenu();
        ::PostMessage(shown, WM_CLOSE, 0, 0);
    }
}

bool TakePicture(const DemoPicture& picture, const std::string& folder)
{
    g_state = PictureState();
    g_state.readyFile = folder + "\\" + picture.name + ".ready";
    UINT_PTR timer = ::SetTimer(NULL, 0, kTickMs, PictureTick);
    picture.show();
    ::KillTimer(NULL, timer);
    bool ok = g_state.announced && !g_state.timedOut;
    printf("  %-24s %s\n", picture.name, ok ? "aufgenommen" : "nicht aufgenommen");
    return ok;
}
}

bool DemoPictures(const char* argument)
{
    // The folder may come in quotes when its path holds blanks.
    std::string folder(argument);
    folder.erase(0, folder.find_first_not_of("\" "));
    folder.erase(folder.find_last_not_of("\" ") + 1);
    printf("\nBilder nach %s:\n", folder.c_str());
    // QV_BILDER, when set, names the pictures to take, separated by commas.
    const char* only = getenv("QV_BILDER");
    const std::string wanted = only != NULL ? std::string(",") + only + "," : std::string();
    bool ok = true;
    for (const DemoPicture& picture : kPictures)
        if (wanted.empty() || wanted.find(std::string(",") + picture.name + ",") != std::string::npos)
            ok = TakePicture(picture, folder) && ok;
    return ok;
}
