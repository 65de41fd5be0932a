#pragma once
// Directory links (symbolic links and junctions) inside a tree: the tree walks never enter
// them, and removing one removes the link itself (internal to the library).
#include "framework.h"

namespace QvDirLink {

// A search record of a link to another place: the reparse-point attribute with a reparse tag
// that names another path, or with no tag at all (a system that reports none). Other reparse
// points (for example files and folders of a cloud store) hold data of their own and are no
// links. Searches that ask this clear the record before each entry, so that a tag the system
// leaves unset reads 0.
bool IsLink(const WIN32_FIND_DATAA& entry);
// The directory or file at path is such a link.
bool IsLink(const char* path);
// Removes the link at path itself, never what it leads to: only through a handle that the
// system confirms is the link. FALSE with the last error set when it cannot.
BOOL Remove(const char* path);

} // namespace QvDirLink
