#include "framework/win32/memory_stream.h"

#include <algorithm>
#include <cstring>

HRESULT STDMETHODCALLTYPE MemoryStream::QueryInterface(REFIID id, void** object) {
  if (!object) return E_POINTER;
  if (id == __uuidof(IUnknown) || id == __uuidof(ISequentialStream)) {
    *object = static_cast<ISequentialStream*>(this);
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

// As many bytes as are left, up to `size`; fewer than asked for is S_FALSE, the end.
HRESULT STDMETHODCALLTYPE MemoryStream::Read(void* buffer, ULONG size, ULONG* read) {
  if (!buffer) return STG_E_INVALIDPOINTER;
  const std::size_t count = std::min<std::size_t>(size, bytes_.size() - position_);
  std::memcpy(buffer, bytes_.data() + position_, count);
  position_ += count;
  if (read) *read = static_cast<ULONG>(count);
  return count < size ? S_FALSE : S_OK;
}

HRESULT STDMETHODCALLTYPE MemoryStream::Write(const void* /*buffer*/, ULONG /*size*/,
                                              ULONG* written) {
  if (written) *written = 0;
  return STG_E_ACCESSDENIED;
}
