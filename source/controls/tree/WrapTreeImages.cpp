// Image sets, owned bitmap copies and the background bitmap of the node tree control.
#include "controls/tree/WrapTree.h"

namespace Quorvel {
namespace UI {

namespace {
const COLORREF kMaskColour = RGB(255, 0, 255);

CSize BitmapSize(HBITMAP bitmap)
{
    BITMAP info = {};
    ::GetObjectA(bitmap, sizeof(info), &info);
    return CSize(info.bmWidth, info.bmHeight);
}
} // namespace

CImageList* CWrapTree::NormalImageList()
{
    return GetImageList(TVSIL_NORMAL);
}

CBitmap* CWrapTree::DuplicateBitmap(HBITMAP bitmap)
{
    CBitmap* copy = new CBitmap;
    if (bitmap == NULL)
        return copy;
    CSize size = BitmapSize(bitmap);
    CClientDC windowDC(this);
    if (!copy->CreateCompatibleBitmap(&windowDC, size.cx, size.cy)) {
        delete copy;
        return NULL;
    }
    HDC source = ::CreateCompatibleDC(windowDC.m_hDC);
    HDC target = ::CreateCompatibleDC(windowDC.m_hDC);
    HGDIOBJ oldSource = ::SelectObject(source, bitmap);
    HGDIOBJ oldTarget = ::SelectObject(target, copy->m_hObject);
    ::BitBlt(target, 0, 0, size.cx, size.cy, source, 0, 0, SRCCOPY);
    ::SelectObject(source, oldSource);
    ::SelectObject(target, oldTarget);
    ::DeleteDC(source);
    ::DeleteDC(target);
    m_ownedBitmaps.Add(copy);
    return copy;
}

void CWrapTree::DeleteOwnedBitmaps()
{
    for (INT_PTR i = 0; i < m_ownedBitmaps.GetSize(); ++i)
        delete static_cast<CBitmap*>(m_ownedBitmaps[i]);
    m_ownedBitmaps.RemoveAll();
}

int CWrapTree::SetOpenCloseBitmaps(HBITMAP open, HBITMAP openGray, HBITMAP closed, HBITMAP closedGray)
{
    const HBITMAP images[kImagesPerSet] = {open, openGray, closed, closedGray};
    HBITMAP first = NULL;
    for (HBITMAP image : images) {
        if (first == NULL)
            first = image;
    }
    if (first != NULL && NormalImageList() == NULL) {
        CSize size = BitmapSize(first);
        if (m_imageList.Create(size.cx, size.cy, ILC_COLOR24 | ILC_MASK, 1, 1)) {
            m_imageList.SetBkColor(CLR_NONE);
            SetImageList(&m_imageList, TVSIL_NORMAL);
        }
    }
    CImageList* list = NormalImageList();
    for (int i = 0; first != NULL && list != NULL && i < kImagesPerSet; ++i) {
        CBitmap* copy = DuplicateBitmap(images[i] != NULL ? images[i] : first);
        if (copy != NULL)
            list->Add(copy, kMaskColour);
    }
    m_imageSets.Add((WORD)++m_nSetCounter);
    m_bImageListOwned = true;
    return m_nSetCounter;
}

int CWrapTree::AddImage(CBitmap* strip, int count)
{
    if (count <= 0 || strip == NULL || strip->m_hObject == NULL)
        return -1;
    if (NormalImageList() == NULL) {
        CSize size = BitmapSize((HBITMAP)strip->m_hObject);
        if (!m_imageList.Create(size.cx / count, size.cy, ILC_COLOR24 | ILC_MASK, 1, 1))
            return -1;
        m_imageList.SetBkColor(CLR_NONE);
        SetImageList(&m_imageList, TVSIL_NORMAL);
    }
    NormalImageList()->Add(strip, kMaskColour);
    for (int i = 0; i < count; ++i)
        m_imageSets.Add((WORD)++m_nSetCounter);
    return m_nSetCounter;
}

void CWrapTree::SetBitmapID(UINT id)
{
    m_bkBitmap.DeleteObject();
    HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCE(id), RT_BITMAP);
    m_bkBitmap.Attach(::LoadBitmapA(module, MAKEINTRESOURCE(id)));
}

void CWrapTree::SetBkGradients(COLORREF from, COLORREF to)
{
    m_bkFrom = from;
    m_bkTo = to;
}

} // namespace UI
} // namespace Quorvel
