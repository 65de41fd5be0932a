#pragma once
// CWrapTreeNode: one item of the node tree control, or a free node that describes the next
// item to insert. Bound nodes belong to their tree.
#include "framework.h"
#include "qvtool_export.h"

namespace Quorvel {
namespace UI {

class CWrapTree;

class QVTOOL_API CWrapTreeNode : public CObject {
    friend class CWrapTree;

public:
    // Clears the pending record's parent, insert-after handle and mask.
    CWrapTreeNode();
    virtual ~CWrapTreeNode() {}

    CString GetText();
    void SetText(CString text);
    void SetUserData(long data);
    long GetUserData();
    // The images of set (1-based): normal 4(set - 1) + 2, selected 4(set - 1), + 1 when grey.
    void SetOpenCloseBitmapIndex(int set);
    void GrayNode(BOOL gray);
    void GetImage(int& image, int& selected);
    void SetImage(int image, int selected);
    void SetCheckStatus(int status);
    int GetCheckStatus();
    void SetJunctionOpen(BOOL open);
    BOOL IsJunctionOpen();
    void SetFocus();
    BOOL HasChildren();
    void RemoveAllChildren();
    BOOL IsNodeVisible();
    // The first item from this one up to its next sibling (or the end) carrying data.
    CWrapTreeNode* FindUserData(long data);
    void SetTextColor(COLORREF) {}

    bool IsFree() const { return m_hItem == NULL || m_pTree == NULL; }

protected:
    HTREEITEM GetItem() const { return m_hItem; }

private:
    bool HasWindow() const;
    void SetImagesOfSet(int set, bool gray);

    HTREEITEM m_hItem;
    CWrapTree* m_pTree;

    static TVINSERTSTRUCT s_tvstruct;
    static CString s_pendingText;
};

} // namespace UI
} // namespace Quorvel
