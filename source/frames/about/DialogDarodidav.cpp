// The remote-support notice.
#include "frames/about/DialogDarodidav.h"
#include "../../../resources/QvTool/about_ids.h"

CDialogDarodidav::CDialogDarodidav(CWnd* pParent) : CDialog(IDD_QV_DARODIDAV, pParent)
{
}

CDialogDarodidav::~CDialogDarodidav()
{
}

void CDialogDarodidav::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_QV_DARODIDAV_TITLE, m_title);
    DDX_Control(pDX, IDC_QV_DARODIDAV_LEAD, m_lead);
    DDX_Control(pDX, IDC_QV_DARODIDAV_FIRST, m_first);
    DDX_Control(pDX, IDC_QV_DARODIDAV_SECOND, m_second);
    DDX_Control(pDX, IDC_QV_DARODIDAV_THIRD, m_third);
}

BOOL CDialogDarodidav::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_title.SetFontHeight(20);
    m_lead.SetBold(true);
    m_first.SetWindowText("Mit der Remoteunterst\xFCtzung kann der Supportmitarbeiter Ihren Bildschirminhalt "
                          "einsehen und, mit Ihrer Erlaubnis, an Ihrem Computer arbeiten. W\xE4hrend der Sitzung "
                          "k\xF6nnen alle Arbeiten an Ihrem PC aufgezeichnet werden.");
    m_second.SetWindowText("Um die Remoteunterst\xFCtzung nutzen zu k\xF6nnen, ben\xF6tigen Sie eine "
                           "Internetverbindung und eine pers\xF6nliche Beraternummer, die Sie direkt von einem "
                           "Supportmitarbeiter erhalten.");
    m_third.SetWindowText("Sie erreichen den Support \xFC" "ber die Hotlinenummer, die Sie bitte Ihrem "
                          "Produkthandbuch entnehmen.");
    return TRUE;
}
