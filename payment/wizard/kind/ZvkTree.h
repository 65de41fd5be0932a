#pragma once
// CZvkTree: the kind tree of the payment kind page. Its root "Art der Zahlung" (data 0) holds
// one item per payment kind the sheet offers, each with its ZahlungsArt as item data.
#include "framework.h"
#include "remitto_export.h"

class CZvkSheet;

class REMITTO_API CZvkTree : public CTreeCtrl {
    DECLARE_DYNCREATE(CZvkTree)
public:
    CZvkTree();
    virtual ~CZvkTree();

    // Builds the items for the sheet's offered kinds, expands them and selects the root.
    void Fill(CZvkSheet* sheet);
    void InitImageList();
    // The first item in pre-order whose data equals the value, or null.
    HTREEITEM FindItemByData(DWORD data);
    HTREEITEM GetNextItemPreOrder(HTREEITEM item);
    void ExpandAll(UINT code);

protected:
    DECLARE_MESSAGE_MAP()

private:
    void ExpandChain(HTREEITEM item, UINT code);

    CImageList m_images;
};
