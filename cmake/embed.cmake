# Writes OUTPUT, the source of embeddedFile(), from FILES, which lie below ROOT.
set(entries "")
foreach(file IN LISTS FILES)
  file(RELATIVE_PATH name ${ROOT} ${file})
  file(READ ${file} content)
  string(APPEND entries "  if (path == \"${name}\") return R\"embedded(${content})embedded\";\n")
endforeach()

file(WRITE ${OUTPUT} "#include \"text/embedded.h\"

#include <stdexcept>
#include <string>

std::string_view parlemo::embeddedFile(std::string_view path) {
${entries}  throw std::logic_error(\"no embedded file \" + std::string(path));
}
")
