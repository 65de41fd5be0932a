#include "WordObjects.h"
#include "StandinRecorder.h"

namespace {

const long wdGoToBookmark = -1;

const StandinDispatch::Member kApplicationMembers[] = {
    {L"Documents", 1}, {L"Selection", 2}, {L"Visible", 3},
    {L"Activate", 4}, {L"ChangeFileOpenDirectory", 5}, {L"Quit", 6}};
const StandinDispatch::Member kDocumentsMembers[] = {{L"Add", 1}, {L"Count", 2}};
const StandinDispatch::Member kDocumentMembers[] = {{L"Bookmarks", 1}, {L"SaveAs", 2}};
const StandinDispatch::Member kBookmarksMembers[] = {{L"Item", DISPID_VALUE}, {L"Exists", 1}};
const StandinDispatch::Member kBookmarkMembers[] = {{L"Range", 1}, {L"Name", 2}};
const StandinDispatch::Member kRangeMembers[] = {{L"Text", DISPID_VALUE}};
const StandinDispatch::Member kSelectionMembers[] = {{L"GoTo", 1}};

[[noreturn]] void UnknownMember()
{
    throw StandinFault{L"Unknown member."};
}

void RequireRunning(const WordAppStatePtr& state)
{
    if (state->quit)
        throw StandinFault{L"The object invoked has disconnected from its clients."};
}

} // namespace

#define MEMBERS(table) table, sizeof(table) / sizeof(table[0])

WordApplication::WordApplication()
    : StandinDispatch(MEMBERS(kApplicationMembers)), m_state(std::make_shared<WordAppState>())
{
    RecordCall(L"Application.Create");
}

void WordApplication::OnFinalRelease()
{
    RecordCall(L"Application.Release");
}

void WordApplication::Call(DISPID id, WORD flags, const DISPPARAMS& params, VARIANT* result)
{
    RequireRunning(m_state);
    switch (id) {
    case 1:
        return ReturnDispatch(result, new WordDocuments(m_state));
    case 2:
        return ReturnDispatch(result, new WordSelection(m_state));
    case 3:
        if (IsPut(flags)) {
            std::wstring value = TextArg(params, 0);
            m_state->visible = value != L"0" && _wcsicmp(value.c_str(), L"False") != 0;
            RecordCall(L"Application.Visible=" + std::wstring(m_state->visible ? L"True" : L"False"));
        } else if (result != NULL) {
            result->vt = VT_BOOL;
            result->boolVal = m_state->visible ? VARIANT_TRUE : VARIANT_FALSE;
        }
        return;
    case 4:
        return RecordCall(L"Application." + Describe(L"Activate", params));
    case 5:
        TextArg(params, 0);
        return RecordCall(L"Application." + Describe(L"ChangeFileOpenDirectory", params));
    case 6:
        RecordCall(L"Application." + Describe(L"Quit", params));
        m_state->quit = true;
        return;
    }
    UnknownMember();
}

WordDocuments::WordDocuments(const WordAppStatePtr& state)
    : StandinDispatch(MEMBERS(kDocumentsMembers)), m_state(state)
{
}

void WordDocuments::Call(DISPID id, WORD, const DISPPARAMS& params, VARIANT* result)
{
    RequireRunning(m_state);
    if (id == 2) {
        if (result != NULL) {
            result->vt = VT_I4;
            result->lVal = (LONG)m_state->documents.size();
        }
        return;
    }
    if (id != 1)
        UnknownMember();
    RecordCall(L"Documents." + Describe(L"Add", params));
    WordDocumentPtr document = std::make_shared<WordDocumentModel>();
    if (!document->Load(TextArg(params, 0)))
        throw StandinFault{L"This file could not be found."};
    m_state->documents.push_back(document);
    m_state->active = document;
    ReturnDispatch(result, new WordDocument(document));
}

WordDocument::WordDocument(const WordDocumentPtr& document)
    : StandinDispatch(MEMBERS(kDocumentMembers)), m_document(document)
{
}

void WordDocument::Call(DISPID id, WORD, const DISPPARAMS& params, VARIANT* result)
{
    if (id == 1)
        return ReturnDispatch(result, new WordBookmarks(m_document));
    if (id != 2)
        UnknownMember();
    RecordCall(L"Document." + Describe(L"SaveAs", params));
    if (!m_document->SaveAs(TextArg(params, 0)))
        throw StandinFault{L"The file could not be saved."};
}

WordBookmarks::WordBookmarks(const WordDocumentPtr& document)
    : StandinDispatch(MEMBERS(kBookmarksMembers)), m_document(document)
{
}

void WordBookmarks::Call(DISPID id, WORD, const DISPPARAMS& params, VARIANT* result)
{
    std::wstring name = TextArg(params, 0);
    if (id == 1) {
        if (result != NULL) {
            result->vt = VT_BOOL;
            result->boolVal = m_document->HasBookmark(name) ? VARIANT_TRUE : VARIANT_FALSE;
        }
        return;
    }
    if (id != DISPID_VALUE)
        UnknownMember();
    if (!m_document->HasBookmark(name))
        throw StandinFault{L"The requested member of the collection does not exist."};
    ReturnDispatch(result, new WordBookmark(m_document, name));
}

WordBookmark::WordBookmark(const WordDocumentPtr& document, const std::wstring& name)
    : StandinDispatch(MEMBERS(kBookmarkMembers)), m_document(document), m_name(name)
{
}

void WordBookmark::Call(DISPID id, WORD, const DISPPARAMS&, VARIANT* result)
{
    if (id == 1)
        return ReturnDispatch(result, new WordRange(m_document, m_name));
    if (id != 2)
        UnknownMember();
    ReturnText(result, m_name);
}

WordRange::WordRange(const WordDocumentPtr& document, const std::wstring& bookmark)
    : StandinDispatch(MEMBERS(kRangeMembers)), m_document(document), m_bookmark(bookmark)
{
}

void WordRange::Call(DISPID id, WORD flags, const DISPPARAMS& params, VARIANT* result)
{
    if (id != DISPID_VALUE)
        UnknownMember();
    if (!IsPut(flags))
        return ReturnText(result, m_document->BookmarkText(m_bookmark));
    std::wstring text = TextArg(params, 0);
    RecordCall(L"Range.Text[" + m_bookmark + L"]=" + text);
    m_document->SetBookmarkText(m_bookmark, text);
}

WordSelection::WordSelection(const WordAppStatePtr& state)
    : StandinDispatch(MEMBERS(kSelectionMembers)), m_state(state)
{
}

void WordSelection::Call(DISPID id, WORD, const DISPPARAMS& params, VARIANT*)
{
    RequireRunning(m_state);
    if (id != 1)
        UnknownMember();
    RecordCall(L"Selection." + Describe(L"GoTo", params));
    bool toBookmark = HasArg(params, 0) && TextArg(params, 0) == std::to_wstring(wdGoToBookmark);
    if (!toBookmark || m_state->active == NULL || !m_state->active->HasBookmark(TextArg(params, 3)))
        throw StandinFault{L"The bookmark does not exist."};
}
