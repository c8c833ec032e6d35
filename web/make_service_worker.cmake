# Writes the service worker from its template: the list of the page's files
# and a cache name made from their contents, so that a new build replaces
# the cached page and an unchanged one keeps it.
#   cmake -DDIR=... -DFILES=a,b,... -DTEMPLATE=... -DOUTPUT=... -P make_service_worker.cmake
# FILES names the page's files in DIR; a file left behind there by an
# earlier build is not the page's.
string(REPLACE "," ";" files "${FILES}")
list(SORT files)
set(contents "")
set(FILES "  './',\n")
foreach(file ${files})
  file(SHA256 ${DIR}/${file} hash)
  string(APPEND contents "${file} ${hash}\n")
  string(APPEND FILES "  './${file}',\n")
endforeach()
string(SHA256 VERSION "${contents}")
string(SUBSTRING ${VERSION} 0 16 VERSION)
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
