# The symbol finder's table: Unicode's own data (Debian: unicode-data, unicode-cldr-core) turned
# into C++ by a script that runs on the build machine, so cross builds work and the program
# needs no data files at run time.
set(QUORVEL_UNICODE_DIR /usr/share/unicode CACHE PATH "Folder of UnicodeData.txt and emoji/emoji-test.txt")
set(QUORVEL_CLDR_DIR /usr/share/unicode/cldr/common CACHE PATH "CLDR's common folder (annotations/tr.xml)")
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(QUORVEL_SYMBOL_DATA
  ${QUORVEL_UNICODE_DIR}/UnicodeData.txt
  ${QUORVEL_UNICODE_DIR}/emoji/emoji-test.txt
  ${QUORVEL_CLDR_DIR}/annotations/tr.xml
  ${QUORVEL_CLDR_DIR}/annotationsDerived/tr.xml)
foreach(file ${QUORVEL_SYMBOL_DATA})
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "${file} is missing: the symbol finder's table is made from it. "
                        "Install the Debian packages unicode-data and unicode-cldr-core "
                        "(scripts/bootstrap does), or set QUORVEL_UNICODE_DIR and QUORVEL_CLDR_DIR.")
  endif()
endforeach()

set(QUORVEL_SYMBOL_TABLE ${CMAKE_BINARY_DIR}/generated/symboltable_data.cpp)
# Ninja makes an output's folder itself, Make does not.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/generated)
add_custom_command(
  OUTPUT ${QUORVEL_SYMBOL_TABLE}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/cmake/symboltable.py
          --unicode-dir ${QUORVEL_UNICODE_DIR} --cldr-dir ${QUORVEL_CLDR_DIR}
          --output ${QUORVEL_SYMBOL_TABLE}
  DEPENDS ${CMAKE_SOURCE_DIR}/cmake/symboltable.py ${QUORVEL_SYMBOL_DATA}
  COMMENT "Making the symbol table from Unicode's data"
  VERBATIM)
target_sources(quorvel_text PRIVATE ${QUORVEL_SYMBOL_TABLE})
