// A read-only stream over bytes in memory, for a reader that takes its input as a COM stream
// (XmlLite), without the shell's stream and the DLLs it brings. It is not reference-counted and
// never deletes itself: its owner keeps it for as long as any reader holds it.
#pragma once

#include <objidl.h>

#include <cstddef>
#include <string_view>

class MemoryStream final : public ISequentialStream {
 public:
  // The bytes must outlive the stream.
  explicit MemoryStream(std::string_view bytes) : bytes_(bytes) {}
  MemoryStream(const MemoryStream&) = delete;
  MemoryStream& operator=(const MemoryStream&) = delete;
  virtual ~MemoryStream() = default;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE Read(void* buffer, ULONG size, ULONG* read) override;
  HRESULT STDMETHODCALLTYPE Write(const void* buffer, ULONG size, ULONG* written) override;

 private:
  std::string_view bytes_;
  std::size_t position_ = 0;
};
