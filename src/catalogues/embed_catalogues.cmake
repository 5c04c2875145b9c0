# Writes OUTPUT, a C++ source that holds each catalogue file of FILES as text under the
# file's name without ".csv".
set(body "")
foreach(file IN LISTS FILES)
  get_filename_component(name ${file} NAME_WE)
  file(READ ${file} text)
  string(APPEND body "        {\"${name}\", R\"valdrin_csv(${text})valdrin_csv\"},\n")
endforeach()
file(WRITE ${OUTPUT}.new "// Made by embed_catalogues.cmake from data/catalogues; do not edit.
#include \"catalogues/catalogue_texts.h\"

namespace valdrin::catalogues {

std::span<const CatalogueText> catalogueTexts()
{
    static const std::vector<CatalogueText> all = {
${body}    };
    return all;
}

}  // namespace valdrin::catalogues
")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
