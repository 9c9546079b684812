# Writes to OUTPUT one line of the table behind `CodeVersion`: NAME, and a hash of what the FILES hold.
set(hashes "")
foreach(file IN LISTS FILES)
  file(SHA256 ${file} hash)
  string(APPEND hashes ${hash})
endforeach()
string(SHA256 version "${hashes}")
file(WRITE ${OUTPUT} "{\"${NAME}\", \"${version}\"},\n")
