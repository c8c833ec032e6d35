# Writes the service worker from its template: the list of the page's files,
# each with its size and SHA-256 digest (its first 16 hex digits) (so that the worker keeps only whole
# files), and a cache name made from their contents, so that a new build
# replaces the cached page and an unchanged one keeps it.
#   cmake -DDIR=... -DFILES=a,b,... -DTEMPLATE=... -DOUTPUT=... -P make_service_worker.cmake
# FILES names the page's files in DIR; a file left behind there by an
# earlier build is not the page's.
string(REPLACE "," ";" files "${FILES}")
list(SORT files)
set(contents "")
set(FILES "")
foreach(file ${files})
  file(SHA256 ${DIR}/${file} hash)
  file(SIZE ${DIR}/${file} size)
  string(APPEND contents "${file} ${hash}\n")
  # The digest's first 64 bits: a file cut short or changed is found as
  # surely, at a quarter of the worker's size.
  string(SUBSTRING ${hash} 0 16 short)
  string(APPEND FILES "  ['./${file}', ${size}, '${short}'],\n")
  if(file STREQUAL "index.html")
    string(APPEND FILES "  ['./', ${size}, '${short}'],\n")
  endif()
endforeach()
string(SHA256 VERSION "${contents}")
string(SUBSTRING ${VERSION} 0 16 VERSION)
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
