# Makes the file MARK if it is missing, and otherwise leaves it as it is.
if(NOT EXISTS ${MARK})
    file(TOUCH ${MARK})
endif()
