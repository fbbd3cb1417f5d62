# Writes the batch tool's options page: TEMPLATE with @USAGE@ replaced by
# what `BATCH --help` prints, escaped for HTML, with an anchor opt-NAME at
# each option's line for the other pages to link to.
execute_process(COMMAND ${BATCH} --help OUTPUT_VARIABLE usage RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${BATCH} --help failed (${status})")
endif()
string(REPLACE "&" "&amp;" usage "${usage}")
string(REPLACE "<" "&lt;" usage "${usage}")
string(REPLACE ">" "&gt;" usage "${usage}")
string(REGEX REPLACE "\n( +(-[a-z], )?)--([a-z0-9][a-z0-9-]*)" "\n\\1<a name=\"opt-\\3\"></a>--\\3" usage "${usage}")
file(READ ${TEMPLATE} page)
string(REPLACE "@USAGE@" "${usage}" page "${page}")
file(WRITE ${OUTPUT} "${page}")
