# cmake -DPARTS="page/a.js|page/b.js" -DOUTPUT=app.js -P JoinScripts.cmake:
# the page's script files, named from web/, one after another in one file,
# each under a line naming it.
string(REPLACE "|" ";" parts "${PARTS}")
set(joined "")
foreach(part IN LISTS parts)
  file(READ "${CMAKE_CURRENT_LIST_DIR}/${part}" text)
  string(APPEND joined "// ---- web/${part}\n${text}\n")
endforeach()
file(WRITE "${OUTPUT}" "${joined}")
