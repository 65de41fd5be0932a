#pragma once
// COXDoubleStringList: a doubly linked list of text copies, walked forward from the head or
// backward from the tail (internal to the library).

class COXDoubleStringList
{
public:
    enum { Ok = 0, OutOfMemory = 2 };

    COXDoubleStringList();
    ~COXDoubleStringList();

    // Appends a copy of the text; OutOfMemory leaves the list as it was.
    int Add(const char* text);
    bool IsEmpty() const { return m_head == nullptr; }
    // Walking: the first or last text, then the following or preceding one; nullptr at the end.
    const char* GetHead();
    const char* GetNext();
    const char* GetTail();
    const char* GetPrev();
    void Release();

private:
    COXDoubleStringList(const COXDoubleStringList&) = delete;
    COXDoubleStringList& operator=(const COXDoubleStringList&) = delete;

    struct Node {
        Node* prev;
        Node* next;
        char* text;
    };
    const char* TextAt(Node* node);

    Node* m_head;
    Node* m_tail;
    Node* m_current;
};
