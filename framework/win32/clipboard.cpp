/*
 * Copies text to the clipboard and reads it back, as UTF-16 with a closing null. Both directions
 * hold the clipboard open through a scoped object, so that each way out closes it again. Ownership
 * of the memory decides the order of the steps: a copy owns its block until the clipboard accepts
 * it, while a read borrows the clipboard's block and returns a copy.
 */
#include "framework/win32/clipboard.h"

#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "framework/win32/utf16.h"

namespace {

struct GlobalMemoryFree {
  void operator()(HGLOBAL memory) const { GlobalFree(memory); }
};
using GlobalMemory = std::unique_ptr<std::remove_pointer_t<HGLOBAL>, GlobalMemoryFree>;

// The clipboard, open for the life of the object.
class OpenedClipboard {
 public:
  explicit OpenedClipboard(HWND owner) : open_(OpenClipboard(owner) != FALSE) {}
  OpenedClipboard(const OpenedClipboard&) = delete;
  OpenedClipboard& operator=(const OpenedClipboard&) = delete;
  ~OpenedClipboard() {
    if (open_) CloseClipboard();
  }
  bool IsOpen() const { return open_; }

 private:
  bool open_;
};

}  // namespace

bool CopyToClipboard(HWND owner, const String& text) {
  const std::wstring wide = ToUtf16(text);
  // Counts the final null: "abc" takes (3 + 1) * 2 = 8 bytes, and an empty text still 2.
  const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
  // The clipboard takes movable memory. It is filled before the clipboard is opened, so running
  // out of memory here costs nothing of what is held there.
  GlobalMemory memory(GlobalAlloc(GMEM_MOVEABLE, bytes));
  if (!memory) return false;
  void* locked = GlobalLock(memory.get());
  if (!locked) return false;
  std::memcpy(locked, wide.c_str(), bytes);
  GlobalUnlock(memory.get());
  const OpenedClipboard clipboard(owner);
  if (!clipboard.IsOpen() || !EmptyClipboard()) return false;
  // Once set, the memory belongs to the clipboard.
  if (!SetClipboardData(CF_UNICODETEXT, memory.get())) return false;
  memory.release();
  return true;
}

std::optional<std::wstring> ClipboardText(HWND owner) {
  const OpenedClipboard clipboard(owner);
  if (!clipboard.IsOpen()) return std::nullopt;
  const HANDLE data = GetClipboardData(CF_UNICODETEXT);
  const auto* text = data ? static_cast<const wchar_t*>(GlobalLock(data)) : nullptr;
  if (!text) return std::nullopt;
  // Declared after `clipboard`, so it is destroyed first: the block is unlocked while the
  // clipboard is still open.
  const std::unique_ptr<void, decltype(&GlobalUnlock)> unlock(data, &GlobalUnlock);
  // Read no further than the memory goes, which need not hold the final null.
  const std::wstring_view held(text, GlobalSize(data) / sizeof(wchar_t));
  // Without a null `find` gives npos and `substr` takes the whole block.
  return std::wstring(held.substr(0, held.find(L'\0')));
}
