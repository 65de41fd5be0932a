// The kind tree of the payment kind page.
#include "ZvkTree.h"
#include "engine/ZvkCodes.h"
#include "engine/ZvkResource.h"
#include "wizard/sheet/ZvkSheet.h"
#include "../../../resources/Remitto/wizard_ids.h"

IMPLEMENT_DYNCREATE(CZvkTree, CTreeCtrl)

BEGIN_MESSAGE_MAP(CZvkTree, CTreeCtrl)
END_MESSAGE_MAP()

namespace {

// The tree's images, in the order of their indexes.
const char* const kArtBilder[] = {"BMP_ZV_UEBERW", "BMP_ZV_SCHECK", "BMP_ZV_DTA", "BMP_ZV_WELT",
                               "BMP_ZV_DTA_L", "BMP_ZV_DRUCK_L", "BMP_ZV_ONLINE_L"};

struct ArtEintrag {
    int bit;
    const char* text; // null: the module's string IDS_ZVK_QUORVEL_ONLINE_BANKING
    int bild;
    int art;
};

const ArtEintrag kArten[] = {
    {ZVK_TREE_UEBERWEISUNG, "\xDC" "berweisungsdruck", 0, ZA_UEBERWEISUNG},
    {ZVK_TREE_SCHECK, "Scheckdruck", 1, ZA_SCHECK},
    {ZVK_TREE_DTA, "Datentr\xE4" "geraustausch", 2, ZA_DTA},
    {ZVK_TREE_STARMONEY, "Online Export", 3, ZA_STARMONEY},
    {ZVK_TREE_LASTSCHRIFT_DTA, "Lastschrift DTA", 4, ZA_LASTSCHRIFT_DTA},
    {ZVK_TREE_LASTSCHRIFT_DRUCK, "Lastschrift Druck", 5, ZA_LASTSCHRIFT},
    {ZVK_TREE_LASTSCHRIFT_STARMONEY, "Lastschrift Online", 6, ZA_LASTSCHRIFT_STARMONEY},
    {ZVK_TREE_ONLINE, NULL, 6, ZA_ONLINE_UEBERWEISUNG},
};

} // namespace

CZvkTree::CZvkTree()
{
}

CZvkTree::~CZvkTree()
{
}

void CZvkTree::InitImageList()
{
    if (m_images.GetSafeHandle() != NULL)
        return;
    m_images.Create(16, 16, ILC_MASK | ILC_COLORDDB, 0, 1);
    HINSTANCE modul = AfxGetStaticModuleState()->m_hCurrentResourceHandle;
    for (const char* name : kArtBilder) {
        HBITMAP bild = (HBITMAP)::LoadImageA(modul, name, IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR);
        ImageList_AddMasked(m_images.GetSafeHandle(), bild, RGB(255, 0, 255));
        if (bild != NULL)
            ::DeleteObject(bild);
    }
    SetImageList(&m_images, TVSIL_NORMAL);
}

void CZvkTree::Fill(CZvkSheet* sheet)
{
    InitImageList();
    DeleteAllItems();
    HTREEITEM wurzel = InsertItem("Art der Zahlung");
    SetItemData(wurzel, 0);
    for (const ArtEintrag& eintrag : kArten) {
        if (sheet == NULL || (sheet->m_nVisibleOnTree & eintrag.bit) == 0)
            continue;
        CString text = eintrag.text != NULL ? CString(eintrag.text) : ZvkString(IDS_ZVK_QUORVEL_ONLINE_BANKING);
        HTREEITEM item = InsertItem(text, eintrag.bild, eintrag.bild, wurzel);
        SetItemData(item, (DWORD_PTR)eintrag.art);
    }
    ExpandAll(TVE_EXPAND);
    SelectItem(wurzel);
}

HTREEITEM CZvkTree::FindItemByData(DWORD data)
{
    for (HTREEITEM item = GetRootItem(); item != NULL; item = GetNextItemPreOrder(item))
        if (GetItemData(item) == data)
            return item;
    return NULL;
}

HTREEITEM CZvkTree::GetNextItemPreOrder(HTREEITEM item)
{
    if (item == NULL)
        return NULL;
    if (HTREEITEM kind = GetChildItem(item))
        return kind;
    for (; item != NULL; item = GetParentItem(item))
        if (HTREEITEM naechstes = GetNextSiblingItem(item))
            return naechstes;
    return NULL;
}

void CZvkTree::ExpandAll(UINT code)
{
    ExpandChain(GetFirstVisibleItem(), code);
}

// Expands the item and its following siblings, each with its children.
void CZvkTree::ExpandChain(HTREEITEM item, UINT code)
{
    for (; item != NULL; item = GetNextSiblingItem(item)) {
        Expand(item, code);
        ExpandChain(GetChildItem(item), code);
    }
}
