#pragma once
// Builds a host-side tree model for the tests: items keyed by their own address, neighbour
// keys set in insertion order.
#include "controls/tree/CollTree.h"

#include <string>

using Quorvel::UI::CCollTree;
using Quorvel::UI::CTreeItem;
using Quorvel::UI::CTreeItemArray;

// Adds an item under parent (NULL: a root) and returns it.
CTreeItem* AddItem(CCollTree& tree, CTreeItem* parent, const char* text, int image = -1, DWORD user = 0);
// Marks the array for sorting by text.
void SortByText(CTreeItemArray& items, DWORD flags = 1);
// The texts of the array read through its element operation.
std::string Texts(CTreeItemArray& items);
