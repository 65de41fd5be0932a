// COXDoubleStringList: heap copies of texts in a doubly linked list.
#include "foundation/files/QvDoubleStringList.h"

#include <new>
#include <string.h>

COXDoubleStringList::COXDoubleStringList() : m_head(nullptr), m_tail(nullptr), m_current(nullptr) {}

COXDoubleStringList::~COXDoubleStringList()
{
    Release();
}

int COXDoubleStringList::Add(const char* text)
{
    size_t length = strlen(text ? text : "");
    // The text is allocated only once the node is.
    Node* node = new (std::nothrow) Node{m_tail, nullptr, new (std::nothrow) char[length + 1]};
    if (node == nullptr || node->text == nullptr) {
        delete node;
        return OutOfMemory;
    }
    memcpy(node->text, text ? text : "", length + 1);
    if (m_tail != nullptr)
        m_tail->next = node;
    else
        m_head = node;
    m_tail = node;
    return Ok;
}

const char* COXDoubleStringList::TextAt(Node* node)
{
    m_current = node;
    return node != nullptr ? node->text : nullptr;
}

const char* COXDoubleStringList::GetHead() { return TextAt(m_head); }
const char* COXDoubleStringList::GetNext() { return TextAt(m_current != nullptr ? m_current->next : nullptr); }
const char* COXDoubleStringList::GetTail() { return TextAt(m_tail); }
const char* COXDoubleStringList::GetPrev() { return TextAt(m_current != nullptr ? m_current->prev : nullptr); }

void COXDoubleStringList::Release()
{
    while (m_head != nullptr) {
        Node* next = m_head->next;
        delete[] m_head->text;
        delete m_head;
        m_head = next;
    }
    m_tail = m_current = nullptr;
}
