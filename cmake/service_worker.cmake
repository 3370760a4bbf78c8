# cmake -DFILES=a;b -DSITE=folder -DTEMPLATE=worker.js -DOUTPUT=file -P service_worker.cmake
# Writes the site's service worker with the SHA-256 of each file and a version made of them all, so that any change
# to any file makes a new worker, which keeps the whole new site.
set(entries)
set(digests)
foreach(file ${FILES})
    file(SHA256 ${SITE}/${file} digest)
    list(APPEND entries "    '${file}': '${digest}',")
    string(APPEND digests "${file} ${digest}\n")
endforeach()
list(JOIN entries "\n" FILES)
string(SHA256 VERSION "${digests}")
string(SUBSTRING ${VERSION} 0 16 VERSION)
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
