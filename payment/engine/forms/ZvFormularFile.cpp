// The form files of the current form directory: listing, finding, opening and saving.
#include "ZvFormularFile.h"
#include "ZvFeldList.h"
#include "../ZvkResource.h"
#include "../../../resources/Remitto/resource.h"

// Read and extended by Verzeichnis() whenever a pattern or file name is built, so after the first
// listing it ends in a backslash.
CString g_strFormularVerzeichnis;

namespace {

const char kEndung[] = ".frm";
const int kMaxFormulare = 100;

const char* Praefix(short land)
{
    return land == 151 ? "dru_au" : "druck";
}

// Appends the backslash that the pattern needs, in the module-wide setting itself.
const CString& Verzeichnis()
{
    // An empty setting becomes a lone backslash; "C:\Forms" becomes "C:\Forms\".
    const int laenge = g_strFormularVerzeichnis.GetLength();
    if (laenge == 0 || g_strFormularVerzeichnis[laenge - 1] != '\\')
        g_strFormularVerzeichnis += '\\';
    return g_strFormularVerzeichnis;
}

// The form's name when the file starts like a form file.
BOOL LeseFormularName(const CString& pfad, CString& name)
{
    CFile file;
    // A file that cannot be opened for reading is skipped by the listing, like a file that is not
    // a form file.
    if (!file.Open(pfad, CFile::modeRead | CFile::shareDenyWrite))
        return FALSE;
    try {
        // Reading past the end throws a CArchiveException, which the catch below turns into FALSE.
        CArchive ar(&file, CArchive::load, 4096);
        LONG magic = 0;
        ar >> magic;
        if (magic != ZVF_MAGIC)
            return FALSE;
        double x, y;
        WORD reserve;
        // The margins and the reserved word are read only to reach the name, which is the only
        // value kept.
        ar >> x >> y >> reserve >> name;
    } catch (CException* e) {
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

BOOL DateiExistiert(const CString& pfad)
{
    // Any attribute counts, so a directory with that name also makes the number taken.
    return ::GetFileAttributesA(pfad) != INVALID_FILE_ATTRIBUTES;
}

int Frage(UINT textId, const CString& caption, UINT buttons)
{
    return ZvkMessageBox(ZvkString(textId), caption, buttons | MB_ICONQUESTION);
}

}

CString CZvFormularFile::Muster() const
{
    CString muster;
    muster.Format("%s%s??%s", (LPCSTR)Verzeichnis(), Praefix(m_nLand), kEndung);
    return muster;
}

CString CZvFormularFile::NeuerName(int nummer) const
{
    CString name;
    name.Format("%s%s%02d%s", (LPCSTR)Verzeichnis(), Praefix(m_nLand), nummer, kEndung);
    return name;
}

// Calls visit(name, path) for every form file in file-search order until it returns false.
// Only names of the prefix, two characters and ".frm" count (the pattern's "?" also
// matches fewer characters).
template <class Visit>
void CZvFormularFile::BesucheFormulare(Visit visit) const
{
    // For "druck": 5 + 2 + 4 = 11 characters, as in "druck07.frm"; for "dru_au" it is 12.
    const int laenge = lstrlenA(Praefix(m_nLand)) + 2 + lstrlenA(kEndung);
    CFileFind finder;
    BOOL weiter = finder.FindFile(Muster());
    while (weiter) {
        // FindNextFile moves onto the entry and reports whether another follows, so the last entry
        // is still visited.
        weiter = finder.FindNextFile();
        CString name;
        if (finder.IsDirectory() || finder.GetFileName().GetLength() != laenge ||
            !LeseFormularName(finder.GetFilePath(), name))
            continue;
        if (!visit(name, finder.GetFilePath()))
            return;
    }
}

int CZvFormularFile::EnumFormulare(CComboBox* combo)
{
    if (combo == NULL) {
        // Only the row listing resets rows and selection; filling a combo box leaves them.
        m_zeilen.clear();
        m_nZeile = -1;
    }
    BesucheFormulare([&](const CString& name, const CString& pfad) {
        if (combo != NULL) {
            combo->AddString(name);
            return true;
        }
        // In delete mode the dialog's own form is left out, so it cannot be chosen; otherwise its
        // index preselects that row.
        const BOOL eigene = !m_strPfad.IsEmpty() && pfad.CompareNoCase(m_strPfad) == 0;
        if (eigene && m_bLoeschModus)
            return true;
        if (eigene)
            m_nZeile = (int)m_zeilen.size();
        m_zeilen.push_back(Zeile{name, pfad});
        return true;
    });
    return 1;
}

int CZvFormularFile::FindFormular(CString name)
{
    if (name.IsEmpty())
        return 0;
    // Counts only files that passed the filter, so the third valid form found yields 3.
    int nummer = 0;
    int gefunden = 0;
    BesucheFormulare([&](const CString& formName, const CString& pfad) {
        ++nummer;
        if (formName != name)
            return true;
        gefunden = nummer;
        m_strName = formName;
        m_strPfad = pfad;
        m_strText = formName + " " + pfad;
        return false;
    });
    return gefunden;
}

BOOL CZvFormularFile::OpenFormular(CString name, CZvFeldList* form)
{
    if (!FindFormular(name))
        return FALSE;
    try {
        // Load reports success with 0; FindFormular has already set m_strPfad to the found file.
        return form->Load(m_strPfad) == 0;
    } catch (CException* e) {
        e->Delete();
        return FALSE;
    }
}

BOOL CZvFormularFile::SaveFormular(CString name, CZvFeldList* form, BOOL askOverwrite, CString eigenerPfad)
{
    m_strPfad.Empty();
    const CString caption = ZvkString(IDS_ZVK_CAPTION);
    if (!FindFormular(name)) {
        // Takes the lowest unused number: with druck00 and druck01 present, druck02 is used.
        for (int nummer = 0; nummer < kMaxFormulare && m_strPfad.IsEmpty(); ++nummer)
            if (!DateiExistiert(NeuerName(nummer)))
                m_strPfad = NeuerName(nummer);
    } else if (askOverwrite) {
        // Only Yes goes on; No and Cancel both abandon the save.
        if (Frage(IDS_ZVK_FORMULAR_EXISTIERT, caption, MB_YESNOCANCEL) != IDYES)
            return FALSE;
    } else if (m_strPfad.CompareNoCase(eigenerPfad) != 0) {
        // The name belongs to another form file: never replace it unasked.
        if (Frage(IDS_ZVK_FORMULAR_EXISTIERT, caption, MB_YESNO) != IDYES)
            return FALSE;
    }
    // Only reachable when the name was not found and all 100 file names exist.
    if (m_strPfad.IsEmpty()) {
        ZvkMessageBox(ZvkString(IDS_ZVK_MAX_FORMULARE), caption, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    return form->Save(m_strPfad);
}
