// A build tool of the Windows build, run on the build machine: turns the program's icon image
// (an XPM of at most 16 colours, "None" transparent) into the .ico file that the program's
// resources hold as MAINICON.
//
//   xpm_to_ico <icon.xpm> <icon.ico>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The XPM's quoted strings, in order: the header, the colours, the rows of pixels.
std::vector<std::string> QuotedStrings(const std::string& text) {
  std::vector<std::string> strings;
  std::size_t at = 0;
  while ((at = text.find('"', at)) != std::string::npos) {
    const std::size_t end = text.find('"', at + 1);
    // A quote that is never closed ends the scan; the strings before it are kept.
    if (end == std::string::npos) break;
    strings.push_back(text.substr(at + 1, end - at - 1));
    at = end + 1;
  }
  return strings;
}

// The low byte goes first, as the icon format needs on any build machine: 0x1234 becomes 34 12.
void Put16(std::string& out, unsigned value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

void Put32(std::string& out, std::uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

struct Colour {
  bool transparent = false;
  std::uint8_t red = 0, green = 0, blue = 0;
};

// Takes what follows the pixel character. In " c #FF8000" the key is found at 0 and the value
// starts at 3. The value runs to the end of the string, so a second key after it is refused.
Colour ParseColour(const std::string& definition) {
  Colour colour;
  const std::size_t key = definition.find(" c ");
  const std::string value = key == std::string::npos ? "" : definition.substr(key + 3);
  if (value == "None") {
    colour.transparent = true;
  } else if (value.size() == 7 && value[0] == '#') {
    const unsigned long rgb = std::stoul(value.substr(1), nullptr, 16);
    // Each cast keeps the low eight bits: 0xFF8000 gives red 0xFF, green 0x80 from 0xFF80, and
    // blue 0x00.
    colour.red = static_cast<std::uint8_t>(rgb >> 16);
    colour.green = static_cast<std::uint8_t>(rgb >> 8);
    colour.blue = static_cast<std::uint8_t>(rgb);
  } else {
    throw std::runtime_error("colour not read: " + definition);
  }
  return colour;
}

std::string Icon(const std::string& xpm) {
  const std::vector<std::string> strings = QuotedStrings(xpm);
  if (strings.empty()) throw std::runtime_error("no XPM header");
  int width = 0, height = 0, colours = 0, chars = 0;
  std::istringstream(strings[0]) >> width >> height >> colours >> chars;
  // A number that cannot be read leaves a 0 here, which is refused too. The count of strings
  // covers the header, the colours and the rows, so 16 colours need 49; the indexing below relies
  // on it.
  if (width != 32 || height != 32 || colours < 1 || colours > 16 || chars != 1 ||
      strings.size() < static_cast<std::size_t>(1 + colours + height)) {
    throw std::runtime_error("not a 32 x 32 XPM of at most 16 colours, one character a pixel");
  }
  // Maps a pixel's character to its place in the palette. If a character is defined twice, the
  // later colour wins.
  std::map<char, int> index;
  std::vector<Colour> palette;
  for (int i = 0; i < colours; ++i) {
    const std::string& definition = strings[static_cast<std::size_t>(1 + i)];
    index[definition.at(0)] = i;
    palette.push_back(ParseColour(definition.substr(1)));
  }

  std::string image;  // BITMAPINFOHEADER, palette, colour bits, mask bits
  Put32(image, 40);
  Put32(image, 32);
  // An icon's bitmap states twice its real height, because the mask follows the colour rows.
  Put32(image, 64);  // colour and mask together
  Put16(image, 1);
  Put16(image, 4);
  Put32(image, 0);
  // 512 bytes of colour, at two pixels a byte, and 128 bytes of mask, at eight.
  Put32(image, 32 * 16 + 32 * 4);
  Put32(image, 0);
  Put32(image, 0);
  Put32(image, 16);
  Put32(image, 0);
  // The header announces 16 entries, so unused ones are filled with black. Entries are stored
  // blue, green, red, zero. A transparent colour must be black: where the mask is set, the colour
  // is XORed with the screen, and black leaves it unchanged.
  for (int i = 0; i < 16; ++i) {
    const Colour colour = i < colours ? palette[static_cast<std::size_t>(i)] : Colour{};
    image.push_back(static_cast<char>(colour.transparent ? 0 : colour.blue));
    image.push_back(static_cast<char>(colour.transparent ? 0 : colour.green));
    image.push_back(static_cast<char>(colour.transparent ? 0 : colour.red));
    image.push_back(0);
  }
  auto pixel = [&](int x, int y) {
    const std::string& row = strings[static_cast<std::size_t>(1 + colours + y)];
    // Both lookups throw on a row that is too short or a character without a colour, and main()
    // reports the failure.
    return index.at(row.at(static_cast<std::size_t>(x)));
  };
  for (int y = height - 1; y >= 0; --y) {  // bottom-up
    for (int x = 0; x < width; x += 2) {
      // The left pixel takes the high half: indices 3 and 10 make 0x3A. A row is 16 bytes, a
      // multiple of four, so it needs no padding.
      image.push_back(static_cast<char>((pixel(x, y) << 4) | pixel(x + 1, y)));
    }
  }
  for (int y = height - 1; y >= 0; --y) {
    std::uint32_t mask = 0;
    for (int x = 0; x < width; ++x) {
      // The leftmost pixel is the top bit, and the bytes are written from the highest down, so it
      // lands in the first byte of the row.
      if (palette[static_cast<std::size_t>(pixel(x, y))].transparent) mask |= 0x80000000u >> x;
    }
    for (int shift = 24; shift >= 0; shift -= 8) image.push_back(static_cast<char>(mask >> shift));
  }

  std::string icon;  // ICONDIR with its one entry, then the image
  Put16(icon, 0);
  Put16(icon, 1);
  Put16(icon, 1);
  icon.push_back(32);
  icon.push_back(32);
  icon.push_back(16);
  icon.push_back(0);
  Put16(icon, 1);
  Put16(icon, 4);
  Put32(icon, static_cast<std::uint32_t>(image.size()));
  // The image starts behind the 6-byte directory and its 16-byte entry.
  Put32(icon, 22);
  return icon + image;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: xpm_to_ico <icon.xpm> <icon.ico>\n";
    return 2;
  }
  try {
    std::ifstream in(argv[1]);
    // An input that cannot be opened reads as empty text, which Icon() refuses for want of a
    // header.
    const std::string xpm{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::ofstream(argv[2], std::ios::binary) << Icon(xpm);
  } catch (const std::exception& error) {
    std::cerr << argv[1] << ": " << error.what() << '\n';
    return 1;
  }
  return 0;
}
