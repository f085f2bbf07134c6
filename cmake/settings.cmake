# Build settings that must match shipped content. The defaults are the values
# the released content is made with; override them on the cmake command line.
set(STARLOOM_CIPHER_KEY "0x2B7E1516,0x28AED2A6,0xABF71588,0x09CF4F3C"
    CACHE STRING "Text cipher key: four 32-bit words")
set(STARLOOM_TEXTURE_KEY "0x6A09E667,0xBB67AE85,0x3C6EF372,0xA54FF53A"
    CACHE STRING "Texture archive key: four 32-bit parts")

string(REPLACE "," ";" _cipher_words "${STARLOOM_CIPHER_KEY}")
string(REPLACE "," ";" _texture_parts "${STARLOOM_TEXTURE_KEY}")
list(LENGTH _cipher_words _n1)
list(LENGTH _texture_parts _n2)
if(NOT _n1 EQUAL 4 OR NOT _n2 EQUAL 4)
  message(FATAL_ERROR "STARLOOM_CIPHER_KEY and STARLOOM_TEXTURE_KEY take four comma-separated words")
endif()
list(GET _cipher_words 0 STARLOOM_CIPHER_KEY_0)
list(GET _cipher_words 1 STARLOOM_CIPHER_KEY_1)
list(GET _cipher_words 2 STARLOOM_CIPHER_KEY_2)
list(GET _cipher_words 3 STARLOOM_CIPHER_KEY_3)
list(GET _texture_parts 0 STARLOOM_TEXTURE_KEY_0)
list(GET _texture_parts 1 STARLOOM_TEXTURE_KEY_1)
list(GET _texture_parts 2 STARLOOM_TEXTURE_KEY_2)
list(GET _texture_parts 3 STARLOOM_TEXTURE_KEY_3)

# How the settings store journals its writes. The desktop keeps WAL; the web
# build takes TRUNCATE, since its copies to the browser's storage copy each
# changed file whole. Never MEMORY or OFF: a copy taken in the middle of a
# transaction must carry its journal.
set(STARLOOM_JOURNAL_MODE "WAL" CACHE STRING "SQLite journal mode of the settings store: WAL, DELETE or TRUNCATE")
if(NOT STARLOOM_JOURNAL_MODE MATCHES "^(WAL|DELETE|TRUNCATE)$")
  message(FATAL_ERROR "STARLOOM_JOURNAL_MODE is WAL, DELETE or TRUNCATE, not ${STARLOOM_JOURNAL_MODE}")
endif()

include(${CMAKE_SOURCE_DIR}/assets/words/versions.cmake)

configure_file(${CMAKE_SOURCE_DIR}/cmake/build_settings.h.in
               ${CMAKE_BINARY_DIR}/generated/build_settings.h @ONLY)
