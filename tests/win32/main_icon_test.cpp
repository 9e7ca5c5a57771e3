// MAINICON as Windows finds it in the program's resources: one icon group with the sizes that
// Explorer, the taskbar and the title bar draw, each image 32-bit with alpha, the 256-pixel one
// PNG-compressed as Windows expects of that size.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/win32/utf16.h"

namespace {

// The layout of an RT_GROUP_ICON resource.
#pragma pack(push, 2)
struct IconGroupHeader {
  WORD reserved;
  WORD type;
  // Number of IconGroupEntry records that follow the header directly; the test checks the
  // resource's size against it before reading any of them.
  WORD count;
};
// Takes 14 bytes under the 2-byte packing; default alignment would pad it to 16, and every entry
// after the first would be read from the wrong offset.
struct IconGroupEntry {
  BYTE width;  // 0 for 256
  BYTE height;
  BYTE colours;
  BYTE reserved;
  WORD planes;
  WORD bit_count;
  DWORD bytes;
  // The integer name of the RT_ICON resource that holds this entry's image.
  WORD id;
};
#pragma pack(pop)

struct ModuleFree {
  void operator()(HMODULE module) const { FreeLibrary(module); }
};

// Returns null, with *size left unset, when the module has no such resource. The pointer leads
// into the loaded module, so it needs no freeing but must not outlive the module.
const BYTE* ResourceData(HMODULE module, const wchar_t* name, const wchar_t* type, DWORD* size) {
  HRSRC resource = FindResourceW(module, name, type);
  if (resource == nullptr) return nullptr;
  *size = SizeofResource(module, resource);
  return static_cast<const BYTE*>(LockResource(LoadResource(module, resource)));
}

TEST(Win32MainIcon, HoldsFourSizesOf32BitImagesWithTheLargestAsPng) {
  // Wine maps Z: to the root of the Unix file system, so /a/b.exe becomes Z:\a\b.exe.
  std::wstring path = L"Z:" + ToUtf16(ARRAYS_EXECUTABLE);
  for (wchar_t& character : path) {
    if (character == L'/') character = L'\\';
  }
  // Loaded as data only: the resources can be read, but none of the program's code runs.
  const std::unique_ptr<std::remove_pointer_t<HMODULE>, ModuleFree> program(LoadLibraryExW(
      path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE));
  ASSERT_NE(program, nullptr) << GetLastError();
  DWORD size = 0;
  const BYTE* group = ResourceData(program.get(), L"MAINICON", RT_GROUP_ICON, &size);
  ASSERT_NE(group, nullptr);
  IconGroupHeader header;
  ASSERT_GE(size, sizeof header);
  std::memcpy(&header, group, sizeof header);
  EXPECT_EQ(header.type, 1);
  // Four images, for instance, make 6 + 4 * 14 = 62 bytes.
  ASSERT_EQ(size, sizeof header + header.count * sizeof(IconGroupEntry));

  std::vector<int> sizes;
  for (WORD index = 0; index < header.count; ++index) {
    IconGroupEntry entry;
    std::memcpy(&entry, group + sizeof header + index * sizeof entry, sizeof entry);
    const int pixels = entry.width == 0 ? 256 : entry.width;
    sizes.push_back(pixels);
    EXPECT_EQ(entry.bit_count, 32) << pixels;
    DWORD image_size = 0;
    const BYTE* image =
        ResourceData(program.get(), MAKEINTRESOURCEW(entry.id), RT_ICON, &image_size);
    ASSERT_NE(image, nullptr) << pixels;
    // The length is tested first, so that the comparison never reads past a shorter image.
    const bool png = image_size >= 8 && std::memcmp(image, "\x89PNG\r\n\x1a\n", 8) == 0;
    EXPECT_EQ(png, pixels == 256) << pixels;
    if (!png) {
      BITMAPINFOHEADER bitmap;
      ASSERT_GE(image_size, sizeof bitmap);
      std::memcpy(&bitmap, image, sizeof bitmap);
      EXPECT_EQ(bitmap.biWidth, pixels);
      EXPECT_EQ(bitmap.biBitCount, 32) << pixels;
    }
  }
  // The order counts as well: entries must be stored from smallest to largest.
  EXPECT_EQ(sizes, (std::vector<int>{16, 32, 48, 256}));
}

}  // namespace
