# cmake -DINPUT=file -DOUTPUT=file.cpp -DFUNCTION=name -P embed_text.cmake
# Writes a source whose function `std::string_view FUNCTION()` returns the
# bytes of INPUT, so that a text file of the tree becomes part of a library.
file(READ ${INPUT} _hex HEX)
string(LENGTH "${_hex}" _n)
math(EXPR _octets "${_n} / 2")
# Sixteen bytes a line.
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," _octets_c "${_hex}")
string(REGEX REPLACE "(('[^']*',){16})" "\\1\n  " _octets_c "${_octets_c}")
file(WRITE ${OUTPUT}.tmp
  "// Made by cmake/embed_text.cmake from ${INPUT}: do not edit.\n"
  "#include <string_view>\n\n"
  "namespace {\n"
  "const char kOctets[] = {\n  ${_octets_c}'\\0'};\n"
  "}  // namespace\n\n"
  "std::string_view ${FUNCTION}() { return {kOctets, ${_octets}}; }\n")
# Only a real change touches the output, so that nothing recompiles for nothing.
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
