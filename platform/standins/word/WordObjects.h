#pragma once
// The stand-in's automation objects: application, document collection, document, bookmark
// collection, bookmark, range and selection. Every call that changes something is recorded.
#include "StandinDispatch.h"
#include "WordDocumentModel.h"
#include <memory>
#include <vector>

struct WordAppState {
    std::vector<std::shared_ptr<WordDocumentModel>> documents;
    std::shared_ptr<WordDocumentModel> active;
    bool visible = false;
    bool quit = false;
};
typedef std::shared_ptr<WordAppState> WordAppStatePtr;
typedef std::shared_ptr<WordDocumentModel> WordDocumentPtr;

class WordApplication : public StandinDispatch {
public:
    WordApplication();

protected:
    void Call(DISPID id, WORD flags, const DISPPARAMS& params, VARIANT* result) override;
    void OnFinalRelease() override;

private:
    WordAppStatePtr m_state;
};

class WordDocuments : public StandinDispatch {
public:
    explicit WordDocuments(const WordAppStatePtr& state);

protected:
    void Call(DISPID id, WORD flags, const DISPPARAMS& params, VARIANT* result) override;

private:
    WordAppStatePtr m_state;
};

class WordDocument : public StandinDispatch {
public:
    explicit WordDocument(const WordDocumentPtr& document);

protected:
    void Call(DISPID id, WORD flags, const DISPPARAMS& params, VARIANT* result) override;

private:
    WordDocumentPtr m_document;
};

class WordBookmarks : public StandinDispatch {
public:
    explicit WordBookmarks(const WordDocumentPtr& document);

protected:
    void Call(DISPID id, WORD flags, const DISPPARAMS& params, VARIANT* result) override;

private:
    WordDocumentPtr m_document;
};

class WordBookmark : public StandinDispatch {
public:
    WordBookmark(const WordDocumentPtr& document, const std::wstring& name);

protected:
    void Call(DISPID id, WORD flags, const DISPPARAMS& params, VARIANT* result) override;

private:
    WordDocumentPtr m_document;
    std::wstring m_name;
};

// The range of one bookmark.
class WordRange : public StandinDispatch {
public:
    WordRange(const WordDocumentPtr& document, const std::wstring& bookmark);

protected:
    void Call(DISPID id, WORD flags, const DISPPARAMS& params, VARIANT* result) override;

private:
    WordDocumentPtr m_document;
    std::wstring m_bookmark;
};

class WordSelection : public StandinDispatch {
public:
    explicit WordSelection(const WordAppStatePtr& state);

protected:
    void Call(DISPID id, WORD flags, const DISPPARAMS& params, VARIANT* result) override;

private:
    WordAppStatePtr m_state;
};
