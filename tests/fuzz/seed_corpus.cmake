# Copies the files matching PATTERNS (a list of globs) into the folder OUT,
# one file per distinct content, named by its hash so that files of the same
# name from different folders (md/ and hd/) both stay.
#   cmake -DOUT=<folder> "-DPATTERNS=<glob;glob...>" -P seed_corpus.cmake
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
foreach(pattern ${PATTERNS})
  file(GLOB_RECURSE found ${pattern})
  foreach(file ${found})
    file(SHA1 ${file} hash)
    file(COPY_FILE ${file} ${OUT}/${hash})
  endforeach()
endforeach()
