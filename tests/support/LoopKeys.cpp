#include "LoopKeys.h"
#include "KeyTyper.h"

namespace LoopKeys {
namespace {
void SetState(BYTE shift, BYTE ctrl, BYTE alt, UINT vk, BYTE vkDown)
{
    BYTE state[256] = {};
    state[VK_SHIFT] = state[VK_LSHIFT] = shift;
    state[VK_CONTROL] = state[VK_LCONTROL] = ctrl;
    state[VK_MENU] = state[VK_RMENU] = alt;
    if (vk != 0)
        state[vk] = vkDown;
    ::SetKeyboardState(state);
}

void PostToFocus(UINT message, UINT vk, LPARAM lParam)
{
    ::PostMessageA(::GetFocus(), message, vk, lParam);
    KeyTyper::PumpMessages();
}

// vk down and up with the modifiers given; carried goes into the high word of both messages.
void Stroke(UINT vk, BYTE shift, BYTE ctrl, BYTE alt, LPARAM carried)
{
    SetState(shift, ctrl, alt, vk, 0x80);
    PostToFocus(WM_KEYDOWN, vk, 1 | carried);
    SetState(shift, ctrl, alt, vk, 0);
    PostToFocus(WM_KEYUP, vk, 0xC0000001 | carried);
    SetState(0, 0, 0, 0, 0);
}

LPARAM ScanOf(UINT vk)
{
    return (LPARAM)::MapVirtualKeyA(vk, 0) << 16;
}
}

bool PostKey(unsigned char ch, bool shiftKeyToo)
{
    SHORT vks = ::VkKeyScanA((CHAR)ch);
    if (vks == -1)
        return false;
    UINT vk = LOBYTE(vks);
    BYTE shift = (HIBYTE(vks) & 1) ? 0x80 : 0, ctrl = (HIBYTE(vks) & 2) ? 0x80 : 0, alt = (HIBYTE(vks) & 4) ? 0x80 : 0;
    bool shiftKey = shiftKeyToo && shift != 0;
    if (shiftKey) {
        SetState(shift, 0, 0, 0, 0);
        PostToFocus(WM_KEYDOWN, VK_SHIFT, 1);
    }
    Stroke(vk, shift, ctrl, alt, ScanOf(vk));
    if (shiftKey)
        PostToFocus(WM_KEYUP, VK_SHIFT, 0xC0000001);
    return true;
}

void PostPacket(unsigned char ch)
{
    WCHAR wide = 0;
    ::MultiByteToWideChar(1252, 0, (const char*)&ch, 1, &wide, 1);
    Stroke(VK_PACKET, 0, 0, 0, (LPARAM)wide << 16);
}

void PostVirtualKey(UINT vk, bool ctrl)
{
    Stroke(vk, 0, ctrl ? 0x80 : 0, 0, ScanOf(vk));
}
}
