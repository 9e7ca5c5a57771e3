# Writes OUTPUT, a C++ source that defines MAINICON as the PNG files IMAGES (separated by "|"),
# byte for byte:  cmake -DIMAGES="a.png|b.png" -DOUTPUT=main_icon.cpp -P EmbedIcon.cmake
string(REPLACE "|" ";" IMAGES "${IMAGES}")
set(arrays "")
set(names "")
set(index 0)
foreach(image ${IMAGES})
  file(READ ${image} bytes HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${bytes}")
  # Sixteen bytes, 80 characters, a line.
  string(LENGTH "${bytes}" length)
  set(lines "")
  foreach(start RANGE 0 ${length} 80)
    string(SUBSTRING "${bytes}" ${start} 80 line)
    if(line)
      string(APPEND lines "    ${line}\n")
    endif()
  endforeach()
  get_filename_component(name ${image} NAME)
  string(APPEND arrays "// ${name}\nconstexpr unsigned char kImage${index}[] = {\n${lines}};\n")
  string(APPEND names " kImage${index},")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE ${OUTPUT} "// Made by the build from the icon's PNG images.
#include \"framework/main_icon.h\"

namespace {

${arrays}
constexpr std::span<const unsigned char> kImages[] = {${names}};

}  // namespace

const std::span<const std::span<const unsigned char>> MAINICON = kImages;
")
