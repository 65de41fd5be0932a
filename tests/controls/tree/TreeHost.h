#pragma once
// The node tree control in a real parent window that records the tree's private messages
// and can claim its keys; pictures of the tree painted into a memory bitmap.
#include "controls/tree/WrapTree.h"
#include "PixelCanvas.h"

#include <memory>

#include <vector>

using Quorvel::UI::CWrapTree;
using Quorvel::UI::CWrapTreeNode;

class CTreeParent : public CWnd {
public:
    struct Report {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    void CreateParent();
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    std::vector<Report> m_reports;
    LRESULT m_keyAnswer = 0;
};

// The tree with its protected background settings open to the tests.
class CTestTree : public CWrapTree {
public:
    using CWrapTree::GetBkMode;
    using CWrapTree::SetBitmapTiledMode;
    using CWrapTree::SetBkGradients;
    using CWrapTree::SetBkMode;
    using CWrapTree::SetGradientHorz;
};

// The client area as painted by PaintTree onto a black canvas.
std::unique_ptr<PixelCanvas> PictureOf(CWrapTree& tree);
